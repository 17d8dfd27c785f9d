/*
 * Stands in for the person in tests: each question is recorded first, then answered from the front
 * of its own queue. An empty queue records a test failure without stopping the test, and the
 * caller gets a cancel or an empty text. Work put off with callLater waits until advanceClock
 * reaches its time.
 */
#include "tests/support/scripted_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>

forms::Answer ScriptedDesktop::showMessage(const std::string& text, forms::Buttons buttons,
                                           const std::string& caption) {
    boxes.push_back({text, buttons, caption});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected box: " << text << " [" << caption << "]";
        return forms::Answer::Cancel;
    }
    auto a = answers_.front();
    answers_.pop_front();
    return a;
}

std::string ScriptedDesktop::inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& answer) {
    inputBoxes.push_back({prompt, title, answer});
    if (inputs_.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt << " [" << title << "]";
        return {};
    }
    auto a = inputs_.front();
    inputs_.pop_front();
    return a;
}

std::string ScriptedDesktop::saveFileQuestion(const std::string& proposedName,
                                              const std::string& fileType) {
    saveQuestions.push_back({proposedName, fileType});
    if (savePaths_.empty()) {
        ADD_FAILURE() << "unexpected save dialog: " << proposedName;
        return {};
    }
    auto path = savePaths_.front();
    savePaths_.pop_front();
    return path;
}

forms::PrintOutcome ScriptedDesktop::printRequest(forms::Window& window, forms::PrintLook look,
                                                  const std::string& proposedFile) {
    printed.push_back(&window);
    printQuestions.push_back({look, proposedFile});
    if (prints_.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return forms::PrintOutcome::Cancelled;
    }
    auto outcome = prints_.front();
    prints_.pop_front();
    return outcome;
}

// From 0, with work due at 40 that asks for 40 more each time, an advance of 100 runs it at 40 and
// 80 and leaves the clock at 100; the call due at 120 waits.
void ScriptedDesktop::advanceClock(int milliseconds) {
    const int until = clock + milliseconds;
    for (;;) {
        // The earliest due first; of two due at once, the one asked for first.
        auto next = std::min_element(later_.begin(), later_.end(),
                                     [](const Later& a, const Later& b) { return a.due < b.due; });
        if (next == later_.end() || next->due > until)
            break;
        clock = std::max(clock, next->due);
        // Taken out of the list before it runs, because the work may call callLater, which can
        // move the entries and make `next` invalid.
        std::function<void()> work = std::move(next->work);
        later_.erase(next);
        work();
    }
    clock = until;
}
