#include "platform/gui/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "platform/help_topics.h"
#include "platform/paths.h"

namespace kst {

namespace {

QToolButton* toolButton(const QString& text, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

HelpViewer::HelpViewer(const QString& helpDir, QWidget* parent)
    : QDialog(parent), helpDir_(helpDir), browser_(new QTextBrowser(this)), note_(new QLabel(this)),
      back_(toolButton(QStringLiteral("&Back"), this)),
      forward_(toolButton(QStringLiteral("&Forward"), this)) {
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(560, 520);

    auto* contents = toolButton(QStringLiteral("&Contents"), this);
    auto* close = toolButton(QStringLiteral("C&lose"), this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addStretch();
    bar->addWidget(close);

    note_->setText(QStringLiteral("There is no help page for this topic; here are the contents."));
    note_->setVisible(false);
    browser_->setSearchPaths({helpDir_});
    browser_->setOpenExternalLinks(false);

    // The page fills the window to its edges, below the bar of buttons and a line, as a help
    // topic does: no margin runs along the window's sides and bottom.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    bar->setContentsMargins(margin, margin, margin, margin);
    note_->setContentsMargins(margin, 0, margin, margin);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    browser_->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(note_);
    layout->addWidget(line);
    layout->addWidget(browser_);

    connect(contents, &QToolButton::clicked, this, &HelpViewer::showContents);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(close, &QToolButton::clicked, this, &QDialog::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::pageChanged);
    back_->setEnabled(false);
    forward_->setEnabled(false);
}

bool HelpViewer::showContext(int context) {
    const std::string file = fnHelpTopicFile(helpDir_.toStdString(), context);
    if (file.empty()) {
        showContents();
        note_->setVisible(true);
        return false;
    }
    showPage(QString::fromStdString(file));
    return true;
}

void HelpViewer::showContents() {
    showPage(QString::fromLatin1(kHelpContentsPage));
}

void HelpViewer::showPage(const QString& file) {
    note_->setVisible(false);
    browser_->setSource(QUrl::fromLocalFile(QDir(helpDir_).filePath(file)),
                        QTextDocument::MarkdownResource);
}

void HelpViewer::pageChanged() {
    // The text keeps a margin of its own inside the page, which reaches the window's edges.
    browser_->document()->setDocumentMargin(
        style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this));
    // A page's first line is its heading, which names the window.
    const QString heading = browser_->document()->firstBlock().text().trimmed();
    const QString program = QStringLiteral("Kestrova 2000 Help");
    setWindowTitle(heading.isEmpty() ? program : heading + QStringLiteral(" - ") + program);
}

void fnShowHelpTopic(int context, HelpWindow window) {
    static std::array<QPointer<HelpViewer>, 3> viewers;
    QPointer<HelpViewer>& viewer = viewers.at(static_cast<size_t>(window));
    // Over a modal dialog only the dialog's own windows take input, so the help window belongs to
    // it; otherwise to the main window, so that it closes with the program.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(w)) {
                owner = w;
                break;
            }
        }
    }
    if (viewer && viewer->parentWidget() != owner) delete viewer.data();
    if (!viewer) {
        const QString dir = QDir(QString::fromStdString(fnProgramFolder()))
                                .filePath(QString::fromLatin1(kHelpFolder));
        viewer = new HelpViewer(dir, owner);
    }
    viewer->showContext(context);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace kst
