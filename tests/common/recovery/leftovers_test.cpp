// What a program finds in the store at start: what it offers, what it sets aside, what goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/files.h"
#include "tests/common/recovery/sheet_program.h"

namespace recovery {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Stands for one program start: each call builds its own Store, which is gone on return, so a
// Leftover has to work without it.
std::vector<Leftover> leftovers(ScriptedDesktop& desktop) {
    Store store(desktop, kProgram);
    return takeLeftovers(store, std::span<const Kind>(&kSheet, 1));
}

TEST_F(RecoveryFolder, AFileWhoseWindowIsStillOpenIsNeverOffered) {
    // Held by pointer so that the program can end in mid-test. It runs in this same process, so
    // its hold on the file must also count against a second Store here.
    auto running = std::make_unique<SheetProgram>(desktop);
    running->sheet.show();
    running->sheet.Text1.setText("open");
    desktop.advanceClock(1000);
    const Names written = files();
    ASSERT_EQ(written.size(), 2u);

    EXPECT_TRUE(leftovers(desktop).empty());
    EXPECT_EQ(files(), written) << "nothing of a running program's is set aside";

    running.reset();  // ends without closing its window
    const std::vector<Leftover> found = leftovers(desktop);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text(), sheetRecord("open"));
}

// Each start offers the newest; the others wait as they are, for the starts that follow, unless
// they last changed more than 30 days ago.
TEST_F(RecoveryFolder, TheNewestOfAKindIsOfferedAndTheOthersWaitTheirTurn) {
    // The numbers and the ages run in different orders, so neither the first nor the last name is
    // the newest: 102 is one day old, 103 two and 101 three.
    const std::string oldest = leaveFile(101, sheetRecord("oldest"), 3);
    const std::string newest = leaveFile(102, sheetRecord("newest"), 1);
    const std::string older = leaveFile(103, sheetRecord("older"), 2);
    const std::string stale = leaveFile(104, sheetRecord("stale"), 31);
    const Names waiting{oldest, oldest + ".lock", newest, newest + ".lock", older, older + ".lock"};
    std::vector<Leftover> found = leftovers(desktop);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text(), sheetRecord("newest"));
    EXPECT_EQ(files(), waiting) << "nothing set aside, the stale one gone";
    EXPECT_EQ(readBytes(path(older)), sheetRecord("older"));

    // Cleared before the call, since a plain assignment would destroy the old Leftover only after
    // takeLeftovers had run.
    found.clear();  // neither taken nor refused: offered again next time
    found = leftovers(desktop);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text(), sheetRecord("newest"));
    for (const char* next : {"older", "oldest"}) {
        found[0].discard();
        found = leftovers(desktop);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].text(), sheetRecord(next));
    }
    found[0].discard();
    EXPECT_TRUE(leftovers(desktop).empty());
    EXPECT_TRUE(files().empty());
}

TEST_F(RecoveryFolder, ARefusedFileGoes) {
    leaveFile(101, sheetRecord("refused"));
    std::vector<Leftover> found = leftovers(desktop);
    ASSERT_EQ(found.size(), 1u);
    found[0].discard();
    // The lock beside the record has to go as well, and at once, while found still holds the
    // Leftover.
    EXPECT_TRUE(files().empty());
}

// Files that cannot be read as the window's state.
struct Unreadable {
    const char* name;
    std::string bytes;
};
// Found by GoogleTest through the argument's namespace; a failure then shows the case's name
// instead of a dump of the struct.
void PrintTo(const Unreadable& c, std::ostream* out) {
    *out << c.name;
}
// A whole record here is a quoted text, a comma, a number and CR LF. The missing line end is the
// only sign of some cuts: 12 reads as a number by itself, yet may be the start of 123.
const Unreadable kUnreadable[] = {
    {"CutShort", "\"typed\"\r\n"},
    {"CutInsideAText", "\"typ"},
    {"AnItemTooMany", "\"typed\",0,\"more\"\r\n"},
    {"TextForANumber", "\"typed\",\"zero\"\r\n"},
    {"Empty", ""},
    {"CutInsideTheLastNumber", "\"typed\",12"},
    {"CutBeforeTheLineFeed", "\"typed\",123\r"},
};

class UnreadableFile : public RecoveryFolder, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableFile, IsKeptAsBadAndNeverOffered) {
    const std::string name = leaveFile(101, GetParam().bytes);
    EXPECT_TRUE(leftovers(desktop).empty());
    EXPECT_EQ(files(), Names{name + ".bad"});
    EXPECT_EQ(readBytes(path(name + ".bad")), GetParam().bytes);
    // A second start must pass over the .bad file, neither offering it nor renaming it again.
    EXPECT_TRUE(leftovers(desktop).empty());
    EXPECT_EQ(files(), Names{name + ".bad"}) << "kept while it is young";
}

INSTANTIATE_TEST_SUITE_P(, UnreadableFile, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

// What a start clears out of the folder, and what it keeps.
struct Clearing {
    const char* name;
    // Puts one thing into the folder; returns its name.
    std::string (*put)(RecoveryFolder& folder);
    // Whether the thing put there is still in the folder after one start.
    bool kept;
};
void PrintTo(const Clearing& c, std::ostream* out) {
    *out << c.name;
}

// The using lines make the two helpers public, because the lambdas in the table below are not
// members of the fixture.
class ClearOut : public RecoveryFolder, public ::testing::WithParamInterface<Clearing> {
  public:
    using RecoveryFolder::leaveFile;
    using RecoveryFolder::path;
    // The suffix must be four characters long, as ".old" and ".bad" are: cutting four off the end
    // gives back the record's name for the rename and the lock.
    std::string aside(const char* suffix, int days) {
        const std::string name = leaveFile(101, sheetRecord("aside"), 0) + suffix;
        fs::rename(path(name.substr(0, name.size() - 4)), path(name));
        fs::remove(path(name.substr(0, name.size() - 4)) + ".lock");
        backdate(path(name), days);
        return name;
    }
    std::string withoutLock(int days) {
        const std::string name = leaveFile(101, sheetRecord("unlocked"), days);
        fs::remove(path(name) + ".lock");
        return name;
    }
    // With folderExists false the path is passed on without being created, which stands for a
    // folder that has since gone.
    std::string elsewhere(bool folderExists, int days) {
        const fs::path other = stateHome_ / "a folder elsewhere";
        if (folderExists)
            fs::create_directory(other);
        return leaveFile(101, sheetRecord("elsewhere"), days, other.string());
    }
};

// Ages of 29 and 31 days sit on either side of the 30-day limit; the file of a folder that still
// exists stays even at 400. The casts down to ClearOut hold because AtStart, a ClearOut test,
// passes itself.
const Clearing kClearings[] = {
    {"OldFileOf29Days",
     [](RecoveryFolder& f) { return static_cast<ClearOut&>(f).aside(".old", 29); }, true},
    {"OldFileOf31Days",
     [](RecoveryFolder& f) { return static_cast<ClearOut&>(f).aside(".old", 31); }, false},
    {"BadFileOf29Days",
     [](RecoveryFolder& f) { return static_cast<ClearOut&>(f).aside(".bad", 29); }, true},
    {"BadFileOf31Days",
     [](RecoveryFolder& f) { return static_cast<ClearOut&>(f).aside(".bad", 31); }, false},
    {"AnotherFoldersFile",
     [](RecoveryFolder& f) { return static_cast<ClearOut&>(f).elsewhere(true, 400); }, true},
    {"FileOfAFolderGoneFor29Days",
     [](RecoveryFolder& f) { return static_cast<ClearOut&>(f).elsewhere(false, 29); }, true},
    {"FileOfAFolderGoneFor31Days",
     [](RecoveryFolder& f) { return static_cast<ClearOut&>(f).elsewhere(false, 31); }, false},
    {"TemporaryFileOfAWriteThatDied",
     [](RecoveryFolder& f) {
         const std::string name = ".x.txt.tmp";
         // The stream is a temporary that closes at the end of this statement, so no one holds the
         // file when the start looks at it.
         std::ofstream(static_cast<ClearOut&>(f).path(name), std::ios::binary) << "\"torn";
         return name;
     },
     false},
    {"CopyWithoutItsLockOf29Days",
     [](RecoveryFolder& f) { return static_cast<ClearOut&>(f).withoutLock(29); }, true},
    {"CopyWithoutItsLockOf31Days",
     [](RecoveryFolder& f) { return static_cast<ClearOut&>(f).withoutLock(31); }, false},
    {"LockWithoutItsFile",
     [](RecoveryFolder& f) {
         const std::string name = static_cast<ClearOut&>(f).leaveFile(101, "x");
         fs::remove(static_cast<ClearOut&>(f).path(name));
         return name + ".lock";
     },
     false},
};

TEST_P(ClearOut, AtStart) {
    // The row that writes its file directly needs the folder to exist, since an ofstream does not
    // create directories.
    Store(desktop, kProgram).makeFolder();
    const std::string name = GetParam().put(*this);
    const Names before = files();
    // Without this check, a row expected to vanish would pass even if nothing had been put there.
    ASSERT_TRUE(std::find(before.begin(), before.end(), name) != before.end());
    EXPECT_TRUE(leftovers(desktop).empty());
    const Names after = files();
    EXPECT_EQ(std::find(after.begin(), after.end(), name) != after.end(), GetParam().kept);
    if (!GetParam().kept) {
        // Nothing may stay behind, locks included. The message is evaluated only on failure, when
        // after has an element, so front() is not called on an empty list.
        EXPECT_TRUE(after.empty()) << after.front();
    }
}

INSTANTIATE_TEST_SUITE_P(, ClearOut, ::testing::ValuesIn(kClearings),
                         [](const auto& info) { return std::string(info.param.name); });

// A temporary file that a running write holds stays.
TEST_F(RecoveryFolder, ATemporaryFileBeingWrittenStays) {
    Store(desktop, kProgram).makeFolder();
    const std::string temp = path(".x.txt.tmp");
    // Same name as the torn file in the table, which goes; the lock makes the difference. The
    // handle stays in scope to the end of the test, so the lock is held throughout the start.
    platform::File write =
        platform::open(temp, {.access = platform::Access::Write, .create = platform::Create::Only});
    ASSERT_TRUE(write.valid());
    ASSERT_TRUE(platform::tryLock(write));
    EXPECT_TRUE(leftovers(desktop).empty());
    EXPECT_EQ(files(), Names{".x.txt.tmp"});
}

}  // namespace
}  // namespace recovery
