// The recovery store on Windows: its folder under %LOCALAPPDATA%, its locks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/recovery/file_lock.h"
#include "common/recovery/store.h"
#include "common/safe_file.h"
#include "tests/common/recovery/sheet_program.h"
#include "tests/support/environment.h"
#include "tests/support/temp_dir.h"

namespace recovery {
namespace {

struct FolderCase {
    const char* name;
    const char* localAppData;  // null for unset
    const char* folder;
};
void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.name;
}
// Backslashes come out as forward slashes, and a trailing one adds no second separator.
// "C:AppData" has a drive but no root, so it depends on that drive's current directory and counts
// as relative. An empty folder means that there is none.
const FolderCase kFolders[] = {
    {"LocalAppData", "C:\\Users\\a\\AppData\\Local", "C:/Users/a/AppData/Local/test/recovery"},
    {"WithABackslash", "C:\\Users\\a\\AppData\\Local\\", "C:/Users/a/AppData/Local/test/recovery"},
    {"ADriveRoot", "D:\\", "D:/test/recovery"},
    {"AShare", "\\\\server\\home\\a", "//server/home/a/test/recovery"},
    {"UnicodeUser", "C:\\Users\\春子\\AppData\\Local", "C:/Users/春子/AppData/Local/test/recovery"},
    {"RelativeGivesNone", "AppData\\Local", ""},
    {"DriveRelativeGivesNone", "C:AppData", ""},
    {"UnsetGivesNone", nullptr, ""},
};

// The variable belongs to the whole process, so each case puts back what it found; an empty
// optional stands for a variable that was not set.
class StateFolder : public ::testing::TestWithParam<FolderCase> {
  protected:
    void SetUp() override { saved_ = variable("LOCALAPPDATA"); }
    void TearDown() override { setVariable("LOCALAPPDATA", saved_); }

  private:
    std::optional<std::string> saved_;
};

TEST_P(StateFolder, ComesFromLocalAppData) {
    const char* value = GetParam().localAppData;
    setVariable("LOCALAPPDATA", value ? std::optional<std::string>(value) : std::nullopt);
    EXPECT_EQ(stateFolder("test"), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(, StateFolder, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// Windows locks bar others from the bytes they cover: the lock lies past the end, so the path
// in a lock file can be read while a running program holds it.
TEST_F(InTempDir, ALockFileIsReadableWhileHeldAndTakenByOneHolderAtATime) {
    FileLock held = FileLock::create("w.lock", "C:/work\n");
    ASSERT_TRUE(held.held());
    EXPECT_EQ(readWholeFile("w.lock"), "C:/work\n");
    // Both attempts come from the process that already holds the lock, so it must bar a second
    // holder there too, not only other programs. The refused create() must not count as held
    // either.
    EXPECT_FALSE(FileLock::take("w.lock").held());
    EXPECT_FALSE(FileLock::create("w.lock", "other").held());
    held.release();
    // After release() the name can be locked again; removeAndRelease() is the call that also takes
    // the file away.
    FileLock taken = FileLock::take("w.lock");
    EXPECT_TRUE(taken.held());
    taken.removeAndRelease("w.lock");
    EXPECT_TRUE(listing().empty());
}

// A user whose name is not ASCII: the store writes under it, and removes what it wrote.
TEST_F(RecoveryFolder, UnderAUnicodeUserNameTheFilesAreWrittenAndRemoved) {
    const std::filesystem::path home = stateHome_ / utf8Path("春子");
    std::filesystem::create_directory(home);
    setVariable("LOCALAPPDATA", programPath(home));
    const auto names = [&] {
        std::vector<std::string> found;
        // With an error code, a folder that does not exist gives an empty range instead of an
        // exception, so names() can also be called when there is no folder.
        std::error_code missing;
        for (const auto& e :
             std::filesystem::directory_iterator(home / "test" / "recovery", missing))
            found.push_back(utf8Name(e.path().filename()));
        // Directory order is unspecified. Sorted, the record comes before its lock, because
        // "x.txt" is a prefix of "x.txt.lock"; the checks on kept[0] and kept[1] rely on that.
        std::sort(found.begin(), found.end());
        return found;
    };
    SheetProgram program(desktop);
    EXPECT_EQ(program.store.folder(), programPath(home) + "/test/recovery");
    program.sheet.show();
    program.sheet.Text1.setText("typed");
    desktop.advanceClock(1000);
    const std::vector<std::string> kept = names();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].ends_with(".txt")) << kept[0];
    EXPECT_TRUE(kept[1].ends_with(".txt.lock")) << kept[1];
    program.sheet.close();
    EXPECT_TRUE(names().empty());
}

TEST_F(RecoveryFolder, ALeftoverUnderAUnicodeUserNameIsOffered) {
    const std::filesystem::path home = stateHome_ / utf8Path("春子");
    std::filesystem::create_directory(home);
    setVariable("LOCALAPPDATA", programPath(home));
    // Held by pointer so that the program can end in the middle of the test, before the search for
    // leftovers, while the desktop lives on.
    auto killed = std::make_unique<SheetProgram>(desktop);
    killed->sheet.show();
    killed->sheet.Text1.setText("typed");
    desktop.advanceClock(1000);
    killed.reset();  // ends without closing its window

    const Store store(desktop, kProgram);
    // The span covers the single object kSheet, so only files of that kind are asked for. The text
    // that comes back must be the record byte for byte.
    const std::vector<Leftover> found = takeLeftovers(store, std::span<const Kind>(&kSheet, 1));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text(), sheetRecord("typed"));
}

}  // namespace
}  // namespace recovery
