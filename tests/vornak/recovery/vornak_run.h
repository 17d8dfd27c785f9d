#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "common/recovery/store.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/state_home.h"
#include "vornak/entry/form1.h"
#include "vornak/recovery/recovery.h"

namespace vornak {

// One run of Vornak, started as its main starts it. Destroyed without its windows closed, it
// ends as a killed program does.
struct VornakRun {
    explicit VornakRun(ScriptedDesktop& desktop) : desktop(desktop) {}
    void start() {
        form.show();
        recovery.offerLeftovers();
    }
    ScriptedDesktop& desktop;
    Form1 form{desktop};
    ::recovery::Store store{desktop, "vornak"};
    Recovery recovery{store, form};
};

class VornakRecovery : public InTempDirWithState {
  protected:
    void TearDown() override {
        run.reset();
        EXPECT_TRUE(desktop.drained()) << "a queued answer was not used";
        InTempDirWithState::TearDown();
    }

    // The program started with these names in vornak.txt.
    VornakRun& start(const std::vector<std::string>& entrants) {
        std::string bytes;
        for (const std::string& name : entrants)
            bytes += "\"" + name + "\"\r\n";
        writeBytes("vornak.txt", cp932::encode(bytes));
        return restart();
    }
    // The program ends abnormally, if it runs, and starts again in the same folder.
    VornakRun& restart() {
        run.reset();
        stampRecords("vornak");
        desktop.boxes.clear();
        run = std::make_unique<VornakRun>(desktop);
        run->start();
        return *run;
    }
    std::vector<std::string> records() const { return InTempDirWithState::records("vornak"); }
    std::string recordOf(const std::string& kind) const {
        return InTempDirWithState::recordOf("vornak", kind);
    }
    // Long enough for the store to write what changed.
    void aSecondPasses() { desktop.advanceClock(1000); }

    ScriptedDesktop desktop{"Vornak"};
    std::unique_ptr<VornakRun> run;
};

}  // namespace vornak
