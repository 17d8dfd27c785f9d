#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/forms/controls.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "vornak/board/form2.h"

namespace vornak {

// "N0", "N1", ... as many as asked for.
inline std::vector<std::string> numberedNames(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name = "N";
        name += std::to_string(i);
        names.push_back(name);
    }
    return names;
}

// A board opened from a drawn order and a competition name, as the entry window opens it.
class BoardTest : public InTempDir {
  protected:
    Form2& open(const std::vector<std::string>& names, const std::string& competition = "Cup") {
        drawn_.clear();
        for (const std::string& n : names)
            drawn_.addItem(n);
        competition_.setText(competition);
        board_ = std::make_unique<Form2>(person, drawn_, competition_);
        board_->show();
        return *board_;
    }

    std::set<int> redLines() const {
        std::set<int> red;
        for (int n = 1; n <= bracket::kLines; ++n)
            if (board_->Line(n).colour() == kRed)
                red.insert(n);
        return red;
    }

    std::vector<std::string> captions() const {
        std::vector<std::string> all;
        for (int i = 0; i <= bracket::kChampionSlot; ++i)
            all.push_back(board_->Label1(i).caption());
        return all;
    }

    // Every line's colour, Line1 first.
    std::vector<BasicColour> lineColours() const {
        std::vector<BasicColour> all;
        for (int n = 1; n <= bracket::kLines; ++n)
            all.push_back(board_->Line(n).colour());
        return all;
    }

    // Rename mode, a click on the slot, the name typed, Enter.
    void rename(int slot, const std::string& name) {
        board_->mnumember.click();
        board_->Label1(slot).mouseDown(forms::kLeftButton);
        board_->Text1.setText(name);
        board_->Text1.keyPress(forms::kEnterKey);
    }

    ScriptedDesktop person;
    forms::ListBox drawn_{nullptr, forms::placedRow(forms::Kind::ListBox, "List3")};
    forms::TextBox competition_{nullptr, forms::placedRow(forms::Kind::TextBox, "Text2")};
    std::unique_ptr<Form2> board_;
};

}  // namespace vornak
