// The About window, the two newsletter windows and the tournament forms, with the contact
// addresses they show.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kst {

struct SharedState;

// Where the program's makers are reached. The web site is the "Web_Site" key of section
// "Parameters" when set.
struct ContactEndpoints {
    std::string webSite, supportPage, infoMail, salesMail, newsMail, newsPage;
};
ContactEndpoints fnContactEndpoints(SharedState& st);

// A label showing an address as a link: blue, underlined, the hand pointer, reachable with the
// keyboard; a click or Enter opens it as a web page or a new mail message.
QLabel* fnLinkLabel(SharedState& st, const std::string& address, bool mail);

class TfrmAbout final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAbout(SharedState& st, QWidget* parent = nullptr);
    std::function<void()> onClosed;

    QLabel* lblVersion = nullptr;
    QLabel* lblWeb = nullptr;
    QLabel* lblSupport = nullptr;
    QLabel* lblMail = nullptr;
    QLabel* lblSales = nullptr;
    QPushButton* btnOK = nullptr;

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    SharedState& st;
    bool played_ = false;
};

class TfrmNews2;

class TfrmNews final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmNews(SharedState& st, QWidget* parent = nullptr);
    // Runs when this window hides to open the second one (the main window repaints).
    std::function<void()> refreshMainWindow;

    QLabel* lblDesc1 = nullptr;
    QLabel* imgNewsletter = nullptr;
    QPushButton* btnSend = nullptr;
    QPushButton* btnCancel = nullptr;
    QCheckBox* chkNotDisplay = nullptr;

  private:
    void btnSendClick();
    SharedState& st;
};

class TfrmNews2 final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmNews2(SharedState& st, QWidget* parent = nullptr);
    std::function<void()> refreshMainWindow;
    // How long the busy pointer shows after the mail program was asked to open.
    int busyMs = 5000;

    QLineEdit* edtWhere = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblWWW = nullptr;
    QLabel* imgNewsletter = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

  private:
    void btnOKClick();
    SharedState& st;
    ContactEndpoints contacts_;
};

// The tournament forms: they close and open their help, nothing else.
class TfrmTourManager final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTourManager(SharedState& st, QWidget* parent = nullptr);
};

class TfrmTourPlay final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTourPlay(SharedState& st, QWidget* parent = nullptr);
};

// The newsletter picture of both windows.
QPixmap fnNewsletterPicture();

} // namespace kst
