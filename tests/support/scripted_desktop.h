#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/forms/desktop.h"

// Plays the person: counts beeps, records every box and answers from a queue.
// Every box, an OK-only one included, and every input box needs a queued answer;
// one that meets an empty queue fails the test.
class ScriptedDesktop : public forms::Desktop {
  public:
    explicit ScriptedDesktop(std::string programName = "Vornak")
        : forms::Desktop(std::move(programName)) {}

    struct Box {
        std::string text;
        forms::Buttons buttons;
        std::string caption;
    };
    struct Input {
        std::string prompt, title, answer;
    };

    void queueAnswer(forms::Answer a) { answers_.push_back(a); }
    void queueInput(std::string text) { inputs_.push_back(std::move(text)); }
    // The save dialog's answer: a path, or the empty text for Cancel.
    void queueSavePath(std::string path) { savePaths_.push_back(std::move(path)); }
    void queuePrint(forms::PrintOutcome outcome) { prints_.push_back(outcome); }

    void beep() override { ++beeps; }
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& answer) override;
    void setFocus(forms::Control& control) override { focused = &control; }
    void announce(const std::string& text) override { announced.push_back(text); }
    std::string saveFileQuestion(const std::string& proposedName,
                                 const std::string& fileType) override;
    forms::PrintOutcome printRequest(forms::Window& window, forms::PrintLook look,
                                     const std::string& proposedFile) override;
    void end() override { ++ends; }
    // Runs on the desktop's own clock, which only advanceClock moves.
    void callLater(int milliseconds, std::function<void()> work) override {
        later_.push_back({clock + milliseconds, std::move(work)});
    }
    // Moves the clock on by that much, running in time order what falls due.
    void advanceClock(int milliseconds);
    int pendingCalls() const { return static_cast<int>(later_.size()); }

    void windowOpened(forms::Window& w) override { opened.push_back(&w); }
    void windowClosed(forms::Window& w) override { closed.push_back(&w); }

    int beeps = 0;
    int ends = 0;
    int clock = 0;  // milliseconds
    std::vector<Box> boxes;
    std::vector<Input> inputBoxes;
    struct SaveQuestion {
        std::string proposedName, fileType;
    };
    std::vector<SaveQuestion> saveQuestions;
    std::vector<forms::Window*> printed;
    struct PrintQuestion {
        forms::PrintLook look;
        std::string proposedFile;
    };
    std::vector<PrintQuestion> printQuestions;
    forms::Control* focused = nullptr;
    std::vector<std::string> announced;  // what a screen reader was told, in order
    std::vector<forms::Window*> opened, closed;

    // True when every queued answer was used.
    bool drained() const {
        return answers_.empty() && inputs_.empty() && savePaths_.empty() && prints_.empty();
    }

  protected:
    forms::Answer showMessage(const std::string& text, forms::Buttons buttons,
                              const std::string& caption) override;

  private:
    std::deque<forms::Answer> answers_;
    std::deque<std::string> inputs_;
    std::deque<std::string> savePaths_;
    std::deque<forms::PrintOutcome> prints_;
    struct Later {
        int due;
        std::function<void()> work;
    };
    std::vector<Later> later_;
};
