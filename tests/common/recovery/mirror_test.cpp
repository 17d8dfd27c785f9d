// A window's state kept in the store: when writes happen, what removes the file, what a
// failing store does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/safe_file.h"
#include "tests/common/recovery/sheet_program.h"

namespace recovery {
namespace {

namespace fs = std::filesystem;

// Times count from a clock at zero and must not decrease from one entry to the next, because the
// test advances the clock by the difference.
struct Change {
    int at;  // milliseconds after the window opened
    std::string text;
};
// What the store reported as written: the scripted clock at that moment and the bytes read back
// from the file.
struct Write {
    int at;
    std::string record;
};
bool operator==(const Write& a, const Write& b) {
    return a.at == b.at && a.record == b.record;
}
void PrintTo(const Write& w, std::ostream* out) {
    *out << w.at << " ms: " << w.record;
}

struct ThrottleCase {
    const char* name;
    std::vector<Change> changes;
    std::vector<Write> writes;  // until 5 s after the last change
};
void PrintTo(const ThrottleCase& c, std::ostream* out) {
    *out << c.name;
}

// Change i comes at from + (i - 1) * every and holds i letters: typing(0, 250, 10) starts with "a"
// at 0 ms, reaches four letters at 750 ms and ends with ten at 2250 ms.
std::vector<Change> typing(int from, int every, int count) {
    std::vector<Change> changes;
    for (int i = 1; i <= count; ++i)
        changes.push_back({from + (i - 1) * every, std::string(static_cast<std::size_t>(i), 'a')});
    return changes;
}

// A change due at the same millisecond as a write comes after it. With typing(0, 250, 10) the
// fifth letter falls on 1000 ms, so the write there still holds four; that letter then starts the
// next second, and the write at 2000 ms holds eight.
const ThrottleCase kThrottleCases[] = {
    {"OneChange", {{0, "a"}}, {{1000, sheetRecord("a")}}},
    {"ABurstIsOneWrite",
     {{0, "a"}, {300, "ab"}, {600, "abc"}, {999, "abcd"}},
     {{1000, sheetRecord("abcd")}}},
    // typing that goes on is written each second, never later than a second after the first
    // change not yet written
    {"TypingThatGoesOn",
     typing(0, 250, 10),
     {{1000, sheetRecord("aaaa")},
      {2000, sheetRecord("aaaaaaaa")},
      {3000, sheetRecord("aaaaaaaaaa")}}},
    {"APauseStartsAfresh",
     {{0, "a"}, {4000, "ab"}, {4500, "abc"}},
     {{1000, sheetRecord("a")}, {5000, sheetRecord("abc")}}},
    {"BackToTheOpeningStateWritesNothing", {{0, "a"}, {500, ""}}, {}},
    {"CodePage932OnDisk", {{0, "選手"}}, {{1000, sheetRecord("\x91\x49\x8e\xe8")}}},
};

class Throttle : public RecoveryFolder, public ::testing::WithParamInterface<ThrottleCase> {};

TEST_P(Throttle, WritesAtMostASecondAfterTheFirstUnwrittenChange) {
    SheetProgram program(desktop);
    program.sheet.show();
    std::vector<Write> writes;
    // The file is read inside the callback, since the next write replaces its bytes and only the
    // last record could be read afterwards.
    program.store.watch = [&](Store::Event event, const std::string& path, const std::string&) {
        if (event == Store::Event::Written)
            writes.push_back({desktop.clock, readWholeFile(path).value_or("(unreadable)")});
    };
    for (const Change& change : GetParam().changes) {
        // The clock moves before the text does, so a write that falls due on the way still sees
        // the old text.
        desktop.advanceClock(change.at - desktop.clock);
        program.sheet.Text1.setText(change.text);
    }
    // Five seconds is well past the one-second delay, so a second, unwanted write would show up
    // here as well.
    desktop.advanceClock(5000);
    EXPECT_EQ(writes, GetParam().writes);
    // Once the state is written no timer may be left running, or an idle window would keep waking
    // the program.
    EXPECT_EQ(desktop.pendingCalls(), 0);
    EXPECT_TRUE(listing().empty()) << "nothing goes into the working directory";
}

INSTANTIATE_TEST_SUITE_P(, Throttle, ::testing::ValuesIn(kThrottleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The mirror's record is built from Text1 and Check1 alone. A caption or a colour leaves it equal
// to the opening state, so neither a record nor a lock file appears.
TEST_F(RecoveryFolder, AChangeOutsideTheStateWritesNothing) {
    SheetProgram program(desktop);
    program.sheet.show();
    program.sheet.Label1.setCaption("not kept");
    program.sheet.setBackColour(kBlack);
    desktop.advanceClock(5000);
    EXPECT_TRUE(files().empty());
}

// What becomes of the file and its lock when the window is done with, once the program
// has ended abnormally.
struct EndCase {
    const char* name;
    // Runs while the window is open and its record and lock are already on disk.
    void (*end)(SheetProgram&);
    bool record, lock;  // what is left
};
void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}
const EndCase kEnds[] = {
    // the lock stays with the window while it is open
    {"Saved", [](SheetProgram& p) { p.sheet.settle(); }, false, true},
    {"Closed", [](SheetProgram& p) { p.sheet.close(); }, false, false},
    {"NeitherSavedNorClosed", [](SheetProgram&) {}, true, true},
};

class WindowEnd : public RecoveryFolder, public ::testing::WithParamInterface<EndCase> {};

// The program is destroyed at the end of the inner block and the folder is read after that, so the
// case that does nothing stands for a killed program.
TEST_P(WindowEnd, OnlyAnAbnormalEndKeepsTheFile) {
    const std::string name = ownName();
    {
        SheetProgram program(desktop);
        program.sheet.show();
        program.sheet.Check1.setValue(1);
        desktop.advanceClock(1000);
        ASSERT_EQ(files(), (std::vector<std::string>{name, name + ".lock"}));
        GetParam().end(program);
        // Gives a write still pending after the end time to happen, which would bring the removed
        // record back.
        desktop.advanceClock(5000);
    }
    std::vector<std::string> left;
    if (GetParam().record)
        left.push_back(name);
    if (GetParam().lock)
        left.push_back(name + ".lock");
    EXPECT_EQ(files(), left);
    if (GetParam().record) {
        EXPECT_EQ(readBytes(path(name)), sheetRecord("", 1));
    }
}

INSTANTIATE_TEST_SUITE_P(, WindowEnd, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// settle() comes before the first write is due, so the pending write is dropped and not even a
// lock file is made. The settled text is then the state that later changes are compared with:
// "saved and more" differs from it and is written a second later.
TEST_F(RecoveryFolder, ASavedStateIsWrittenAgainOnlyOnceItChanges) {
    SheetProgram program(desktop);
    program.sheet.show();
    program.sheet.Text1.setText("saved");
    program.sheet.settle();
    desktop.advanceClock(5000);
    EXPECT_TRUE(files().empty());
    program.sheet.Text1.setText("saved and more");
    desktop.advanceClock(1000);
    EXPECT_EQ(readBytes(path(ownName())), sheetRecord("saved and more"));
}

// One mirror serves both openings of the window. The text "first" is closed away before its second
// is up, and neither it nor its timer may reach the second opening.
TEST_F(RecoveryFolder, AReopenedWindowStartsAfresh) {
    SheetProgram program(desktop);
    program.sheet.show();
    program.sheet.Text1.setText("first");
    program.sheet.close();
    desktop.advanceClock(5000);
    EXPECT_TRUE(files().empty()) << "the write due at the close is called off";
    program.sheet.show();
    program.sheet.Text1.setText("second");
    desktop.advanceClock(1000);
    EXPECT_EQ(readBytes(path(ownName())), sheetRecord("second"));
}

}  // namespace
}  // namespace recovery
