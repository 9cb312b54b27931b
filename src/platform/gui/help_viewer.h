// The help window: shows the Markdown pages of the help folder by context number, with the
// contents page, links between pages, and back and forward. It stays open beside the program,
// one window for each kind of help (how-to pages, rules, the secondary window).
#pragma once

#include <QDialog>
#include <QString>

#include "platform/ui_services.h"

class QLabel;
class QTextBrowser;
class QToolButton;

namespace kst {

class HelpViewer final : public QDialog {
    Q_OBJECT

  public:
    explicit HelpViewer(const QString& helpDir, QWidget* parent = nullptr);

    // Shows the page of the context; when there is none, the contents with a note, and false.
    bool showContext(int context);
    void showContents();
    QTextBrowser* browser() const { return browser_; }
    // The note above the page, shown when the asked topic has no page.
    QLabel* note() const { return note_; }

  private:
    void showPage(const QString& file);
    void pageChanged();

    QString helpDir_;
    QTextBrowser* browser_;
    QLabel* note_;
    QToolButton* back_;
    QToolButton* forward_;
};

// Opens the help window of that kind at the context's page, over whatever window is in front.
void fnShowHelpTopic(int context, HelpWindow window);

} // namespace kst
