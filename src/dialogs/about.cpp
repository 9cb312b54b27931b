#include "dialogs/about.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/sound_service.h"
#include "app/text_utils.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/open_link.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/waits.h"
#include "window_kit/dialog_parts.h"
#include "window_kit/dialog_size.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

constexpr int kTourManagerHelp = 1040, kTourPlayHelp = 1042;
constexpr const char* kDefaultWebSite = "https://kestrova.example.org/";

QString programText(const char* text) {
    return fnQtText(fnReplaceProgramName(text));
}

// Three cards fanned over the table's green, with the program's name: the About window's
// picture panel.
QPixmap aboutPicture() {
    const int w = 150, h = 230;
    QPixmap pix = fnScreenPixmap(QSize(w, h));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient green(0, 0, 0, h);
    green.setColorAt(0, QColor(0, 128, 0));
    green.setColorAt(1, QColor(0, 40, 0));
    p.fillRect(0, 0, w, h, green);
    const QString suits[3] = {QString(QChar(0x2665)), QString(QChar(0x2660)),
                              QString(QChar(0x2666))};
    const QColor inks[3] = {QColor(200, 20, 30), Qt::black, QColor(200, 20, 30)};
    QFont suitFont = QApplication::font();
    suitFont.setPixelSize(24);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(w / 2.0, 150);
        p.rotate(-20 + 20 * i);
        const QRectF card(-28, -110, 56, 80);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 5, 5);
        // The index corner, the part of each card the next one leaves showing.
        p.setPen(inks[i]);
        p.setFont(suitFont);
        p.drawText(QRectF(-27, -109, 26, 34), Qt::AlignCenter, suits[i]);
        p.restore();
    }
    QFont title = QApplication::font();
    title.setBold(true);
    title.setPixelSize(22);
    p.setFont(title);
    p.setPen(QColor(255, 230, 120));
    p.drawText(QRectF(0, 160, w, 30), Qt::AlignCenter, "Kestrova");
    title.setPixelSize(18);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 188, w, 26), Qt::AlignCenter, "2000");
    return pix;
}

} // namespace

ContactEndpoints fnContactEndpoints(SharedState& st) {
    ContactEndpoints c;
    c.webSite = fnSettingsFile(st).readString(kSectionParameters, "Web_Site", kDefaultWebSite);
    std::string site = c.webSite;
    if (!site.empty() && site.back() != '/') site += '/';
    c.supportPage = site + "support.htm";
    c.newsPage = site + "newsletter.htm";
    c.infoMail = "info@kestrova.example.org";
    c.salesMail = "sales@kestrova.example.org";
    c.newsMail = "news@kestrova.example.org";
    return c;
}

QLabel* fnLinkLabel(SharedState& st, const std::string& address, bool mail) {
    const QString text = fnQtText(address).toHtmlEscaped();
    auto* label = new QLabel(QString("<a href=\"#\" style=\"color:#0000ff;\">%1</a>").arg(text));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setProperty("address", fnQtText(address));
    QObject::connect(label, &QLabel::linkActivated, label, [&st, address, mail] {
        fnOpenLink(*st.ui, mail ? "EMAIL" : "HTTP", address);
    });
    return label;
}

QPixmap fnNewsletterPicture() {
    QPixmap pix = fnScreenPixmap(QSize(64, 64));
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // An envelope with a card peeking out of it.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.save();
    p.translate(34, 22);
    p.rotate(12);
    p.drawRoundedRect(QRectF(-11, -16, 22, 30), 3, 3);
    p.setPen(QColor(200, 20, 30));
    QFont f = QApplication::font();
    f.setPixelSize(16);
    p.setFont(f);
    p.drawText(QRectF(-11, -16, 22, 30), Qt::AlignCenter, QString(QChar(0x2665)));
    p.restore();
    p.setPen(QPen(QColor(120, 90, 30), 1.5));
    p.setBrush(QColor(250, 225, 160));
    p.drawRect(QRectF(6, 28, 52, 30));
    QPainterPath flap;
    flap.moveTo(6, 28);
    flap.lineTo(32, 46);
    flap.lineTo(58, 28);
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    p.drawLine(QPointF(6, 58), QPointF(26, 42));
    p.drawLine(QPointF(58, 58), QPointF(38, 42));
    return pix;
}

TfrmAbout::TfrmAbout(SharedState& state, QWidget* parent) : QDialog(parent), st(state) {
    fnCentreOnScreen(this);
    fnPrepareDialog(this, fnReplaceProgramName("About [Program]").c_str());
    const ContactEndpoints contacts = fnContactEndpoints(st);
    auto* picture = new QLabel;
    picture->setPixmap(aboutPicture());
    picture->setFrameShape(QFrame::Panel);
    picture->setFrameShadow(QFrame::Sunken);
    lblVersion = new QLabel(QString::fromLatin1(kProgramName) + " - Version " + "4.1" + " - " +
                            "Apr 21, 1999");
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);
    lblWeb = fnLinkLabel(st, contacts.webSite, false);
    lblSupport = fnLinkLabel(st, contacts.supportPage, false);
    lblMail = fnLinkLabel(st, contacts.infoMail, true);
    lblSales = fnLinkLabel(st, contacts.salesMail, true);
    btnOK = fnDialogButton("OK", true);

    auto* links = new QGridLayout;
    links->setVerticalSpacing(2);
    int row = 0;
    for (auto [caption, link] :
         {std::pair{"Web site:", lblWeb}, std::pair{"For technical information:", lblSupport},
          std::pair{"For general information:", lblMail},
          std::pair{"For sales/marketing:", lblSales}}) {
        links->addWidget(new QLabel(caption), row++, 0);
        links->addWidget(link, row++, 0);
        links->setRowMinimumHeight(row++, 6);
    }
    auto* text = new QVBoxLayout;
    text->addWidget(lblVersion);
    text->addSpacing(12);
    text->addLayout(links);
    text->addStretch(1);
    text->addLayout(fnButtonRow({btnOK}));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addSpacing(8);
    layout->addLayout(text, 1);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    fnFixedDialog(this, {450, 259});
}

void TfrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (played_) return;
    played_ = true;
    repaint();
    fnPlaySound(st, "About", fnSoundSwitch(st, pref::SoundsAbout));
}

void TfrmAbout::done(int result) {
    QDialog::done(result);
    if (onClosed) onClosed();
}

TfrmNews::TfrmNews(SharedState& state, QWidget* parent) : QDialog(parent), st(state) {
    fnPrepareDialog(this, "Newsletter");
    lblDesc1 = new QLabel(programText("If you'd like to be informed of [Program] updates and new "
                                      "releases via E-Mail, please sign up for the Kestrova "
                                      "NewsLetter. "));
    lblDesc1->setWordWrap(true);
    auto* label4 = new QLabel("Simply click the OK button.");
    imgNewsletter = new QLabel;
    imgNewsletter->setPixmap(fnNewsletterPicture());
    btnSend = fnDialogButton("OK", true);
    btnCancel = fnDialogButton("Cancel");
    chkNotDisplay = new QCheckBox("Don't show this message box again");

    auto* text = new QVBoxLayout;
    text->addWidget(lblDesc1);
    text->addWidget(label4);
    auto* top = new QHBoxLayout;
    top->addWidget(imgNewsletter, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    QHBoxLayout* bottom = fnButtonRow({btnSend, btnCancel});
    bottom->insertWidget(0, chkNotDisplay);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    connect(btnSend, &QPushButton::clicked, this, &TfrmNews::btnSendClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    fnCentreOnScreen(this);
    fnFixedDialog(this, {403, 111});
}

void TfrmNews::btnSendClick() {
    hide();
    if (refreshMainWindow) refreshMainWindow();
    TfrmNews2 second(st, parentWidget());
    second.refreshMainWindow = refreshMainWindow;
    second.imgNewsletter->setPixmap(imgNewsletter->pixmap());
    second.exec();
    accept();
}

TfrmNews2::TfrmNews2(SharedState& state, QWidget* parent)
    : QDialog(parent), st(state), contacts_(fnContactEndpoints(state)) {
    fnPrepareDialog(this, "Newsletter");
    auto* lblWhere = new QLabel("Downloaded from:");
    edtWhere = new QLineEdit;
    lblWhere->setBuddy(edtWhere);
    lblEmail = fnLinkLabel(st, contacts_.newsMail, true);
    lblWWW = fnLinkLabel(st, contacts_.newsPage, false);
    imgNewsletter = new QLabel;
    imgNewsletter->setPixmap(fnNewsletterPicture());
    btnOK = fnDialogButton("Send E-Mail", true);
    btnCancel = fnDialogButton("Cancel");

    auto* where = new QHBoxLayout;
    where->addWidget(lblWhere);
    where->addWidget(edtWhere, 1);
    // The sentences run on from one line to the next, with the addresses on lines of their own.
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addLayout(where);
    text->addSpacing(8);
    text->addWidget(new QLabel("Please send an E-Mail containing your E-Mail address at"));
    text->addWidget(lblEmail);
    text->addWidget(new QLabel("and make sure the word \"News\" shows up in \"Subject\". Thank "
                               "you."));
    text->addSpacing(8);
    text->addWidget(new QLabel("You can also sign up for Kestrova NewsLetter linking at this "
                               "Web page: "));
    text->addWidget(lblWWW);
    auto* top = new QHBoxLayout;
    top->addWidget(imgNewsletter, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(fnButtonRow({btnOK, btnCancel}));
    connect(btnOK, &QPushButton::clicked, this, &TfrmNews2::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    fnCentreOnScreen(this);
    fnFixedDialog(this, {424, 158});
    edtWhere->setFocus();
}

void TfrmNews2::btnOKClick() {
    if (edtWhere->text().size() < 3) {
        st.ui->showInfo("Please enter at least 3 characters.");
        edtWhere->setFocus();
        return;
    }
    hide();
    if (refreshMainWindow) refreshMainWindow();
    // The subject is the player's text: the URL encodes it, so it can add nothing else.
    QUrl url;
    url.setScheme("mailto");
    url.setPath(fnQtText(contacts_.newsMail));
    QUrlQuery query;
    query.addQueryItem("subject", "News (" + edtWhere->text().trimmed() + ")");
    url.setQuery(query);
    fnOpenUrl(url);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fnDelayProcessMessages(uint32_t(busyMs));
    QApplication::restoreOverrideCursor();
    accept();
}

TfrmTourManager::TfrmTourManager(SharedState& st, QWidget* parent) : QDialog(parent) {
    fnPrepareDialog(this, "Tournament manager");
    auto* grid = new QGridLayout;
    const auto list = [&](const char* caption, int row, int column) {
        auto* label = new QLabel(caption);
        auto* box = new QListWidget;
        label->setBuddy(box);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row + 1, column);
    };
    list("&Games list:", 0, 0);
    list("&Selected games:", 0, 2);
    list("&Tour list:", 2, 0);
    auto* arrows = new QVBoxLayout;
    for (const char* caption : {">", "<", "<<"})
        arrows->addWidget(fnDialogButton(caption));
    grid->addLayout(arrows, 1, 1);
    auto* player = new QLabel("Pla&yer:");
    auto* players = new QComboBox;
    player->setBuddy(players);
    auto* tour = new QVBoxLayout;
    tour->addWidget(player);
    tour->addWidget(players);
    for (const char* caption : {"&New tour...", "&Delete tour...", "&Play the tour"})
        tour->addWidget(fnDialogButton(caption));
    tour->addStretch(1);
    grid->addLayout(tour, 3, 2);
    QPushButton* ok = fnDialogButton("OK", true);
    QPushButton* cancel = fnDialogButton("Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(fnButtonRow({ok, cancel, fnHelpButton(st, this, kTourManagerHelp)}));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmTourPlay::TfrmTourPlay(SharedState& st, QWidget* parent) : QDialog(parent) {
    fnPrepareDialog(this, "Play tournament");
    auto* label = new QLabel("&Select the tournament you want to play:");
    auto* tours = new QListWidget;
    label->setBuddy(tours);
    auto* player = new QLabel("Pla&yer:");
    auto* players = new QComboBox;
    player->setBuddy(players);
    QPushButton* cancel = fnDialogButton("Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(tours, 1);
    layout->addWidget(player);
    layout->addWidget(players);
    // Its "OK" does nothing: there is no tournament to start.
    layout->addLayout(
        fnButtonRow({fnDialogButton("OK", true), cancel, fnHelpButton(st, this, kTourPlayHelp)}));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace kst
