// The recovery store on Windows: its folder under %LOCALAPPDATA%, its locks.
#include <gtest/gtest.h>

#include <string>

#include "common/recovery/file_lock.h"
#include "common/recovery/store.h"
#include "common/safe_file.h"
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
    EXPECT_FALSE(FileLock::take("w.lock").held());
    EXPECT_FALSE(FileLock::create("w.lock", "other").held());
    held.release();
    FileLock taken = FileLock::take("w.lock");
    EXPECT_TRUE(taken.held());
    taken.removeAndRelease("w.lock");
    EXPECT_TRUE(listing().empty());
}

}  // namespace
}  // namespace recovery
