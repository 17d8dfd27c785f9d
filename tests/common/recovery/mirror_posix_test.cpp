// What only POSIX has of a window's state kept in the store: a full disk by the file size
// limit, in a forked child, and the folder by XDG_STATE_HOME and HOME.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/recovery/sheet_program.h"
#include "tests/support/child_process.h"

namespace recovery {
namespace {

// A store that cannot write, under two windows of one program: no folder can be made where
// XDG_STATE_HOME points, or the disk takes no more than a few bytes.
enum class Broken { NoFolder, DiskFull };
void PrintTo(Broken b, std::ostream* out) {
    *out << (b == Broken::NoFolder ? "NoFolder" : "DiskFull");
}

class BrokenStore : public RecoveryFolder, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenStore, TellsTheFirstFailureOnceAtACloseAndLeavesTheWindowsAndFilesAlone) {
    if (GetParam() == Broken::NoFolder) {
        std::ofstream(stateHome_ / "not-a-folder") << "x";
        ::setenv("XDG_STATE_HOME", (stateHome_ / "not-a-folder").c_str(), 1);
    }
    writeBytes("vornak.txt", "\"a\"\r\n");
    // Room for a lock holding the working directory's path, not for a record.
    const rlim_t room = Store(desktop, kProgram).workingDirectory().size() + 1;
    const std::string typed(room, 'x');
    ASSERT_TRUE(finishesInChild(20, [&] {
        if (GetParam() == Broken::DiskFull) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{room, room};
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        desktop.queueAnswer(forms::Answer::Ok);
        SheetProgram first(desktop);
        Sheet second(desktop);
        Mirror secondMirror(first.store, "second", second,
                            [&]() -> std::optional<Record> { return Record{second.Text1.text()}; });
        first.sheet.show();
        second.show();
        for (int i = 0; i < 40; ++i) {
            first.sheet.Text1.setText(typed + std::to_string(i));
            second.Text1.setText(typed + std::to_string(i + 1));
            desktop.advanceClock(250);
        }
        EXPECT_TRUE(desktop.boxes.empty()) << "never while the person types";
        EXPECT_EQ(first.sheet.Text1.text(), typed + "39");
        EXPECT_TRUE(first.sheet.isOpen());
        // told at the first close, and only there
        second.close();
        first.sheet.close();
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, "自動保存できませんでした。");
        EXPECT_EQ(desktop.boxes[0].buttons, forms::Buttons::Ok);
        EXPECT_EQ(listing(), std::vector<std::string>{"vornak.txt"});
        EXPECT_EQ(readBytes("vornak.txt"), "\"a\"\r\n");
        if (GetParam() == Broken::DiskFull) {
            for (const std::string& name : files())
                EXPECT_TRUE(name.ends_with(".lock")) << "the record itself fails: " << name;
        }
    }));
    for (const std::string& name : files())
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << "left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(, BrokenStore, ::testing::Values(Broken::NoFolder, Broken::DiskFull),
                         [](const auto& info) {
                             return info.param == Broken::NoFolder ? "NoFolder" : "DiskFull";
                         });

// Where the folder is, by the two variables the store reads.
struct FolderCase {
    const char* name;
    const char* state;  // XDG_STATE_HOME, null for unset
    const char* home;   // HOME, null for unset
    const char* folder;
};
void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.name;
}
const FolderCase kFolders[] = {
    {"StateHome", "/s", "/h", "/s/test/recovery"},
    {"StateHomeWithASlash", "/s/", "/h", "/s/test/recovery"},
    {"EmptyStateHome", "", "/h", "/h/.local/state/test/recovery"},
    {"RelativeStateHomeIsIgnored", "state", "/h", "/h/.local/state/test/recovery"},
    {"HomeOnly", nullptr, "/h", "/h/.local/state/test/recovery"},
    {"NeitherGivesAFolder", nullptr, nullptr, ""},
    {"RelativeHomeGivesNone", nullptr, "h", ""},
};

class StateFolder : public ::testing::TestWithParam<FolderCase> {
  protected:
    void SetUp() override {
        for (const char* name : {"XDG_STATE_HOME", "HOME"})
            if (const char* value = std::getenv(name))
                saved_.emplace_back(name, value);
    }
    void TearDown() override {
        ::unsetenv("XDG_STATE_HOME");
        for (const auto& [name, value] : saved_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    static void put(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

  private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(StateFolder, ComesFromXdgStateHomeOrHome) {
    put("XDG_STATE_HOME", GetParam().state);
    put("HOME", GetParam().home);
    EXPECT_EQ(stateFolder(kProgram), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(, StateFolder, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace recovery
