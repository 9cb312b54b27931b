// Message boxes, questions and beeps on Qt, for the running program.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/ui_services.h"

namespace kst {

// The window a message box of the program belongs to: the dialog the player is answering (the
// topmost modal one), else `fallback`. A box that belongs to the window holding the focus opens
// above it and takes the focus; one that belonged to the main window beneath a dialog would be
// put below that dialog by the window manager.
QWidget* fnMessageBoxOwner(QWidget* fallback);
// Makes `box` stand above every window of the program (the card counter, which stays on top,
// included) and take the focus as it shows.
void fnRaiseWhenShown(QWidget* box);

class QtUi final : public UiServices {
  public:
    // Boxes are modal to this window once it is set (the main window, after its creation).
    void setParentWindow(QWidget* window) { parent_ = window; }
    // The window that shows a customised game's rules page, modal over the owner given.
    using CustomRulesWindow = std::function<void(const CustomRulesPage&, QWidget* owner)>;
    void setCustomRulesWindow(CustomRulesWindow show) { customRulesWindow_ = std::move(show); }

    void showInfo(const std::string& text) override;
    Answer ask(const std::string& text, const std::string& caption, Buttons buttons,
               BoxIcon icon) override;
    void beep(int type) override;
    void showStop(const std::string& text, const std::string& caption) override;
    [[noreturn]] void terminate(int exitCode) override;
    void showHelp(int context, HelpWindow window) override;
    void showCustomRules(const CustomRulesPage& page) override;
    std::string chooseSaveFile(const std::string& title, const std::string& folder,
                               const std::string& extension) override;
    std::string chooseOpenFile(const std::string& title, const std::string& folder,
                               const std::string& extension) override;
    std::string choosePlayer(const std::string& question,
                             const std::vector<std::string>& players) override;

  private:
    QPointer<QWidget> parent_;
    CustomRulesWindow customRulesWindow_;
};

} // namespace kst
