#include "tests/support/scripted_desktop.h"

#include <gtest/gtest.h>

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
