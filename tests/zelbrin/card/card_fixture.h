#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/forms/window.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "zelbrin/card/form3.h"

// A card window opened in a fresh working directory, with a plain window as its launcher.
class CardTest : public InTempDir {
  protected:
    void TearDown() override {
        EXPECT_TRUE(person.drained()) << "a queued answer was not used";
        card_.reset();
        InTempDir::TearDown();
    }

    zelbrin::Form3& open() {
        card_ = std::make_unique<zelbrin::Form3>(person, launcher_);
        card_->show();
        return *card_;
    }

    static std::string fixture(const std::string& name) {
        std::ifstream in(std::string(CARD_FIXTURES) + "/" + name, std::ios::binary);
        EXPECT_TRUE(in) << name;
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    ScriptedDesktop person{"Zelbrin"};
    forms::Window launcher_{person, forms::placedRow(forms::Kind::Window, "Form4")};
    std::unique_ptr<zelbrin::Form3> card_;
};
