/*
 * Runs the program's windows inside gtest with a scripted person in place of a desktop. start()
 * shows the launcher and openResults() presses its button; first() and second() go through the
 * launcher, so one of those calls must come before them.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "tests/zelbrin/type_sheet.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/results/results_sheet.h"

// The program started in a fresh working directory on a scripted desktop.
class ResultsTest : public InTempDir {
  protected:
    void TearDown() override {
        EXPECT_TRUE(person.drained()) << "a queued answer was not used";
        // Destroyed by hand so that the windows are gone before the base class's teardown runs.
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
    void fill(const zelbrin::ResultsSheet& s) { typeResults(first(), s); }

    static std::string fixture(const std::string& name) {
        std::ifstream in(utf8Path(std::string(RESULTS_FIXTURES) + "/" + name), std::ios::binary);
        // ASSERT_TRUE needs a void function, so a fixture that does not open is reported by name
        // and an empty string is compared.
        EXPECT_TRUE(in) << name;
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    ScriptedDesktop person{"Zelbrin"};
    // Declared after person, which it is built on, so that it is also destroyed first.
    std::unique_ptr<zelbrin::Form4> launcher;
};
