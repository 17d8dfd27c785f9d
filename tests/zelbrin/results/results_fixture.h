#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/results/form4.h"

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

    ScriptedDesktop person{"Zelbrin"};
    std::unique_ptr<zelbrin::Form4> launcher;
};
