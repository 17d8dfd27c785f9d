#pragma once

#include <cstdint>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "common/platform/system.h"
#include "common/recovery/leftovers.h"
#include "common/recovery/mirror.h"
#include "common/recovery/record_shape.h"
#include "common/recovery/store.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/state_home.h"

namespace recovery {

// A window whose state is the text of one box and the value of one check box; its label is no
// part of the state.
struct Sheet : forms::Window {
    explicit Sheet(forms::Desktop& desktop)
        : forms::Window(desktop, forms::placedRow(forms::Kind::Window, "Sheet")) {}
    forms::TextBox Text1{this, forms::placedRow(forms::Kind::TextBox, "Text1")};
    forms::CheckBox Check1{this, forms::placedRow(forms::Kind::CheckBox, "Check1")};
    forms::Label Label1{this, forms::placedRow(forms::Kind::Label, "Label1")};
};

inline constexpr char kProgram[] = "test";
inline constexpr char kSheetKind[] = "sheet";
inline constexpr std::uintmax_t kSheetCap = 1u << 20;
inline const Kind kSheet{kSheetKind, kSheetCap, [](RecordReader& r) { return readsAs(r, "tl"); }};

// One run of a program with that window. Destroyed without closing its window, it ends as a
// killed program does: what it wrote stays.
struct SheetProgram {
    explicit SheetProgram(ScriptedDesktop& desktop) : desktop(desktop) {}
    ScriptedDesktop& desktop;
    Store store{desktop, kProgram};
    Sheet sheet{desktop};
    Mirror mirror{
        store, kSheetKind, sheet, [this]() -> std::optional<Record> {
            return Record{sheet.Text1.text(), static_cast<std::int32_t>(sheet.Check1.value())};
        }};
};

// The record the store writes for the sheet, as its file holds it.
inline std::string sheetRecord(const std::string& text, int check = 0) {
    return "\"" + text + "\"," + std::to_string(check) + "\r\n";
}

class RecoveryFolder : public InTempDirWithState {
  protected:
    std::string folder() const { return recoveryFolder(kProgram); }
    std::vector<std::string> files() const { return recoveryFiles(kProgram); }
    std::string path(const std::string& name) const { return folder() + "/" + name; }

    // The file name a program with this process id gives the sheet here.
    std::string nameFor(long long pid) {
        return Store(desktop, kProgram).namePrefix() + kSheetKind + "-" + std::to_string(pid) +
               ".txt";
    }
    std::string ownName() { return nameFor(platform::processId()); }

    // A file as a program that ended abnormally leaves it: the record, and its lock holding
    // the working directory it was started in.
    std::string leaveFile(long pid, const std::string& bytes, int daysAgo = 0,
                          const std::string& directory = {}) {
        Store store(desktop, kProgram);
        EXPECT_TRUE(store.makeFolder());
        const std::string name = nameFor(pid);
        std::ofstream(path(name), std::ios::binary) << bytes;
        std::ofstream(path(name) + ".lock", std::ios::binary)
            << (directory.empty() ? store.workingDirectory() : directory) << "\n";
        if (daysAgo > 0)
            backdate(path(name), daysAgo);
        return name;
    }

    ScriptedDesktop desktop{"Test"};
};

}  // namespace recovery
