// The advice box: a notice with a picture and the choice never to see it again. The answer lives
// in section "Show_Messages" of the settings file, one key per advice.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace kst {

struct SharedState;

class TfrmMsgAdvice : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmMsgAdvice(QWidget* parent = nullptr);
    // Puts the text in; a text longer than the designed label grows the box rather than being cut.
    void setMessage(const QString& text);

    QLabel* lblMessage;
    QCheckBox* chkNotDisplay;
    QPushButton* btnOK;
    // Page 0 "Color" (the colour-depth picture), page 1 "640x480" (the screen-size picture).
    QStackedWidget* notebook;
};

// Shows the advice unless its key says "N"; ticking the box writes "N" to the key.
void fnShowAdvice(SharedState& st, std::string_view text, std::string_view adviceKey, int page,
                  QWidget* parent);

} // namespace kst
