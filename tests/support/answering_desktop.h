#pragma once

#include <string>

#include "common/forms/desktop.h"

// A person who answers OK to every box and types nothing, for programs without GoogleTest
// (the save loop of the kill test, the fuzzers, the benchmarks). It keeps the last box and counts
// beeps.
class AnsweringDesktop : public forms::Desktop {
  public:
    AnsweringDesktop() : forms::Desktop("Vornak") {}

    void beep() override { ++beeps; }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    void setFocus(forms::Control&) override {}
    void end() override {}

    int beeps = 0;
    int boxes = 0;
    std::string lastBox;

  protected:
    forms::Answer showMessage(const std::string& text, forms::Buttons,
                              const std::string&) override {
        ++boxes;
        lastBox = text;
        return forms::Answer::Ok;
    }
};
