#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/results/results_sheet.h"

// The program started in a fresh working directory on a scripted desktop.
class ResultsTest : public InTempDir {
  protected:
    void TearDown() override {
        EXPECT_TRUE(person.drained()) << "a queued answer was not used";
        launcher.reset();
        InTempDir::TearDown();
    }

    zelbrin::Form4& start() {
        launcher = std::make_unique<zelbrin::Form4>(person);
        launcher->show();
        return *launcher;
    }

    // The program started and "結果登録" pressed.
    zelbrin::Form1& openResults() {
        if (!launcher)
            start();
        launcher->Command2.click();
        return launcher->results1;
    }

    zelbrin::Form1& first() { return launcher->results1; }
    zelbrin::Form2& second() { return launcher->results2; }

    // Types the sheet into both windows, marks included.
    void fill(const zelbrin::ResultsSheet& s) {
        first().hiduke.setText(s.date);
        first().dantai.setText(s.organisation);
        first().taikai.setText(s.competition);
        first().kaijo.setText(s.venue);
        first().kansyu.setText(s.audience);
        for (int i = 0; i < zelbrin::kResultsBouts; ++i) {
            const zelbrin::BoutRow& row = s.rows[static_cast<std::size_t>(i)];
            const zelbrin::BoutControls c = zelbrin::boutControls(first(), i);
            c.match.setText(row.match);
            c.winner.setText(row.winner);
            c.result.setText(row.result);
            c.loser.setText(row.loser);
            c.comment.setText(row.comment);
            c.champ.setValue(row.champ);
            c.champ2.setValue(row.champ2);
        }
    }

    static std::string fixture(const std::string& name) {
        std::ifstream in(std::string(RESULTS_FIXTURES) + "/" + name, std::ios::binary);
        EXPECT_TRUE(in) << name;
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    ScriptedDesktop person{"Zelbrin"};
    std::unique_ptr<zelbrin::Form4> launcher;
};
