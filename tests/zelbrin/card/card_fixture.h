#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/forms/window.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "tests/zelbrin/card/golden_card.h"
#include "tests/zelbrin/type_sheet.h"
#include "zelbrin/card/card_sheet.h"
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

    // Types the sheet into the window, marks included.
    static void fill(zelbrin::Form3& card, const zelbrin::CardSheet& sheet) {
        typeCard(card, sheet);
    }

    static std::string fixture(const std::string& name) { return cardFixture(name); }

    ScriptedDesktop person{"Zelbrin"};
    forms::Window launcher_{person, forms::placedRow(forms::Kind::Window, "Form4")};
    std::unique_ptr<zelbrin::Form3> card_;
};
