// What the core asks of the desktop: message boxes, questions, beeps and the end of the program.
// The window side implements it on Qt; the headless driver and tests use RecordingUi.
#pragma once

#include <string>
#include <vector>

namespace kst {

enum class Answer { Yes, No, Cancel, Ok };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
// The help windows topics open in: how-to pages, the rules of the games, and the secondary window.
enum class HelpWindow { Proc, Rules, Refer };

class UiServices {
  public:
    virtual ~UiServices() = default;
    // The information box: information icon, the text, one OK button.
    virtual void showInfo(const std::string& text) = 0;
    // A message box with a caption, an icon chosen by the caller's intent and the given buttons.
    virtual Answer ask(const std::string& text, const std::string& caption, Buttons buttons) = 0;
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
};

// Remembers what was shown and answers every question with a preset answer.
class RecordingUi final : public UiServices {
  public:
    std::vector<std::string> infos;
    std::vector<std::string> questions;
    std::vector<std::string> stops;
    std::vector<int> helpTopics;
    int beeps = 0;
    int exitCode = -1; // -1 while terminate was not called
    Answer answer = Answer::Yes;

    void showInfo(const std::string& text) override { infos.push_back(text); }
    Answer ask(const std::string& text, const std::string&, Buttons) override {
        questions.push_back(text);
        return answer;
    }
    void beep(int) override { ++beeps; }
    void showStop(const std::string& text, const std::string&) override { stops.push_back(text); }
    void terminate(int code) override { exitCode = code; }
    void showHelp(int context, HelpWindow) override { helpTopics.push_back(context); }
};

} // namespace kst
