// What the core asks of the desktop: message boxes, questions, beeps and the end of the program.
// The window side implements it on Qt; the headless driver and tests use RecordingUi.
#pragma once

#include <string>
#include <vector>

namespace kst {

enum class Answer { Yes, No, Cancel, Ok };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
// The icon of a question: an ordinary question, a warning before something that cannot be taken
// back (a deletion, a clearing), or a notice the player may still cancel.
enum class BoxIcon { Question, Warning, Information };
// The help windows topics open in: how-to pages, the rules of the games, and the secondary window.
enum class HelpWindow { Proc, Rules, Refer };

// The rules page of a customised game: what it changed against its base game. Each pair is the
// customised value and the base game's; "-" for a rule the game may not change, "" to keep the
// page's own wording.
struct CustomRulesPage {
    std::string caption;  // "Help [" + name + "]"
    std::string name;     // the customised game
    int baseId = -1;      // its base game, whose rules the page's button opens
    std::string baseName; // "" when the game has no record
    std::string cardsDealt[2], redeals[2], tableauSpaces[2];
};

class UiServices {
  public:
    virtual ~UiServices() = default;
    // The information box: information icon, the text, one OK button.
    virtual void showInfo(const std::string& text) = 0;
    // A message box with a caption, the icon of the caller's intent and the given buttons; a box
    // with OK alone shows the information icon.
    virtual Answer ask(const std::string& text, const std::string& caption, Buttons buttons,
                       BoxIcon icon = BoxIcon::Question) = 0;
    // The platform's message beep; refused moves use type 0.
    virtual void beep(int type) = 0;
    // A stop box: the stop icon, the caption, the text, one OK button.
    virtual void showStop(const std::string& text, const std::string& caption) = 0;
    // Ends the program at once; nothing is saved.
    virtual void terminate(int exitCode) = 0;
    // Shows the help topic with this context number; a missing topic is the help's own matter.
    virtual void showHelp(int context, HelpWindow window) {
        (void)context;
        (void)window;
    }
    // The rules page of a customised game, modal.
    virtual void showCustomRules(const CustomRulesPage& page) { (void)page; }
    // The file dialogs: the chosen file, or "" when cancelled. The save dialog adds the default
    // extension to a name without one; the open dialog offers files of the extension in either
    // letter case.
    virtual std::string chooseSaveFile(const std::string& title, const std::string& folder,
                                       const std::string& extension) {
        (void)title, (void)folder, (void)extension;
        return {};
    }
    virtual std::string chooseOpenFile(const std::string& title, const std::string& folder,
                                       const std::string& extension) {
        (void)title, (void)folder, (void)extension;
        return {};
    }
    // Asks the question with the players to choose from: the one chosen, or "" when the player
    // declined.
    virtual std::string choosePlayer(const std::string& question,
                                     const std::vector<std::string>& players) {
        (void)question, (void)players;
        return {};
    }
};

// Remembers what was shown and answers every question with a preset answer.
class RecordingUi final : public UiServices {
  public:
    std::vector<std::string> infos;
    std::vector<std::string> questions;
    std::vector<BoxIcon> questionIcons;
    std::vector<std::string> stops;
    std::vector<int> helpTopics;
    int beeps = 0;
    int exitCode = -1; // -1 while terminate was not called
    Answer answer = Answer::Yes;
    // Answers given before `answer`, first first.
    std::vector<Answer> answers;

    void showInfo(const std::string& text) override { infos.push_back(text); }
    Answer ask(const std::string& text, const std::string&, Buttons, BoxIcon icon) override {
        questions.push_back(text);
        questionIcons.push_back(icon);
        if (answers.empty()) return answer;
        Answer next = answers.front();
        answers.erase(answers.begin());
        return next;
    }
    void beep(int) override { ++beeps; }
    void showStop(const std::string& text, const std::string&) override { stops.push_back(text); }
    void terminate(int code) override { exitCode = code; }
    void showHelp(int context, HelpWindow) override { helpTopics.push_back(context); }

    std::vector<CustomRulesPage> customRules;
    // File names the dialogs answer, first first; an empty list answers "" (cancelled).
    std::vector<std::string> fileAnswers;
    std::vector<std::string> fileDialogFolders;
    void showCustomRules(const CustomRulesPage& page) override { customRules.push_back(page); }
    std::string chooseSaveFile(const std::string&, const std::string& folder,
                               const std::string&) override {
        return nextFile(folder);
    }
    std::string chooseOpenFile(const std::string&, const std::string& folder,
                               const std::string&) override {
        return nextFile(folder);
    }

    // The players the questions for a player answer, first first; an empty list declines.
    std::vector<std::string> playerAnswers;
    std::vector<std::string> playerQuestions;
    std::string choosePlayer(const std::string& question,
                             const std::vector<std::string>&) override {
        playerQuestions.push_back(question);
        if (playerAnswers.empty()) return {};
        std::string name = playerAnswers.front();
        playerAnswers.erase(playerAnswers.begin());
        return name;
    }

  private:
    std::string nextFile(const std::string& folder) {
        fileDialogFolders.push_back(folder);
        if (fileAnswers.empty()) return {};
        std::string name = fileAnswers.front();
        fileAnswers.erase(fileAnswers.begin());
        return name;
    }
};

} // namespace kst
