#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/recovery/store.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/state_home.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/recovery/recovery.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/results/form4.h"

namespace zelbrin {

inline const std::string kQuestion = "前回、記録されていない内容があります。復元しますか？\n";
inline const std::string kWhen = "（2026/12/20 18:05）";

// One run of Zelbrin, started as its main starts it. Destroyed without its windows closed, it
// ends as a killed program does.
struct ZelbrinRun {
    explicit ZelbrinRun(ScriptedDesktop& desktop) : desktop(desktop) {
        launcher.setCardWindow(card);
    }
    void start() {
        launcher.show();
        recovery.offerLeftovers();
    }
    Form1& first() { return launcher.results1; }
    Form2& second() { return launcher.results2; }

    ScriptedDesktop& desktop;
    Form4 launcher{desktop};
    Form3 card{desktop, launcher};
    ::recovery::Store store{desktop, "zelbrin"};
    Recovery recovery{store, launcher, card};
};

class ZelbrinRecovery : public InTempDirWithState {
  protected:
    void TearDown() override {
        run.reset();
        EXPECT_TRUE(desktop.drained()) << "a queued answer was not used";
        InTempDirWithState::TearDown();
    }
    // The program ends abnormally, if it runs, and starts again in the same folder.
    ZelbrinRun& restart() {
        run.reset();
        stampRecords("zelbrin");
        desktop.boxes.clear();
        run = std::make_unique<ZelbrinRun>(desktop);
        run->start();
        return *run;
    }
    std::vector<std::string> records() const { return InTempDirWithState::records("zelbrin"); }
    void aSecondPasses() { desktop.advanceClock(1000); }

    ScriptedDesktop desktop{"Zelbrin"};
    std::unique_ptr<ZelbrinRun> run;
};

}  // namespace zelbrin
