// What only Windows has of safe writes and file lists: files held open without delete sharing,
// the read-only attribute, device names, the length of a whole path, and names in UTF-16.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/file_list.h"
#include "common/forms/file_messages.h"
#include "common/platform/files.h"
#include "common/platform/system.h"
#include "common/safe_file.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"

namespace {

using Names = std::vector<std::string>;

std::wstring wide(const std::string& utf8) {
    return utf8Path(utf8).wstring();
}

// A handle as another program holds it: reading, and sharing only what `share` says.
class Held {
  public:
    Held(const std::string& name, DWORD share)
        : handle_(::CreateFileW(wide(name).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << name;
    }
    ~Held() { release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    void release() {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

  private:
    HANDLE handle_;
};

constexpr DWORD kNoDeleteSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

void setReadOnly(const std::string& name, bool readOnly) {
    const std::wstring path = wide(name);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << name;
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), readOnly
                                                       ? attributes | FILE_ATTRIBUTE_READONLY
                                                       : attributes & ~FILE_ATTRIBUTE_READONLY));
}

using WindowsFaults = InTempDir;

// Each fault: the save fails, the old bytes stay, and no temporary file is left.
TEST_F(WindowsFaults, ASaveThatCannotReplaceTheFileKeepsItsBytes) {
    const struct {
        const char* name;
        std::function<std::function<void()>()> enter;  // returns how to leave the fault
    } faults[] = {
        {"held open by another program without delete sharing",
         [] {
             auto held = std::make_shared<Held>("a.txt", kNoDeleteSharing);
             return [held] { held->release(); };
         }},
        {"read-only",
         [] {
             setReadOnly("a.txt", true);
             return [] { setReadOnly("a.txt", false); };
         }},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        writeBytes("a.txt", "old");
        const std::function<void()> leave = fault.enter();
        EXPECT_FALSE(replaceFile("a.txt", "new"));
        EXPECT_EQ(readBytes("a.txt"), "old");
        EXPECT_EQ(listing(), Names{"a.txt"});
        leave();
        EXPECT_TRUE(replaceFile("a.txt", "new")) << "once the fault is gone";
        EXPECT_EQ(readBytes("a.txt"), "new");
        EXPECT_EQ(listing(), Names{"a.txt"});
    }
}

// A program that holds the file for a moment, as a virus scanner does, does not stop the save.
TEST_F(WindowsFaults, AFileHeldForAMomentIsReplacedOnceItIsLetGo) {
    writeBytes("a.txt", "old");
    auto scanner = std::make_shared<Held>("a.txt", kNoDeleteSharing);
    std::thread letGo([scanner] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        scanner->release();
    });
    EXPECT_TRUE(replaceFile("a.txt", "new"));
    letGo.join();
    EXPECT_EQ(readBytes("a.txt"), "new");
    EXPECT_EQ(listing(), Names{"a.txt"});
}

// Windows ignores the read-only attribute of a folder; one that refuses new files is one whose
// rights say so, which this checks where the system keeps them.
TEST_F(WindowsFaults, AFolderThatTakesNoNewFileKeepsTheOldBytes) {
    std::filesystem::create_directory("ro");
    writeBytes("ro/a.txt", "old");
    setReadOnly("ro", true);
    const bool refusesNewFiles = !platform::open("ro/probe", {.access = platform::Access::Write,
                                                              .create = platform::Create::Only})
                                      .valid();
    if (!refusesNewFiles) {
        platform::remove("ro/probe");
        setReadOnly("ro", false);
        GTEST_SKIP() << "this system makes new files in a read-only folder (Wine as root does)";
    }
    EXPECT_FALSE(replaceFile("ro/a.txt", "new"));
    EXPECT_EQ(readBytes("ro/a.txt"), "old");
    setReadOnly("ro", false);
}

TEST_F(WindowsFaults, ADeviceNameStemGetsAnUnderscore) {
    const struct {
        const char* stem;
        const char* usable;
    } cases[] = {
        {"CON", "CON_"},    {"con", "con_"},         {"Prn", "Prn_"},   {"AUX", "AUX_"},
        {"NUL", "NUL_"},    {"COM1", "COM1_"},       {"com9", "com9_"}, {"LPT1", "LPT1_"},
        {"LPT9", "LPT9_"},  {"NUL.tar", "NUL_.tar"}, {"CON ", "CON_ "}, {"COM0", "COM0"},
        {"COM10", "COM10"}, {"CONSOLE", "CONSOLE"},  {"XCON", "XCON"},  {"大会", "大会"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::usableStem(c.stem), c.usable) << c.stem;

    // The device takes the bytes and no file is made; the stem with "_" is an ordinary file.
    EXPECT_FALSE(replaceFile("CON.png", "picture"));
    EXPECT_TRUE(listing().empty());
    ASSERT_TRUE(replaceFile(platform::usableStem("CON") + ".png", "picture"));
    EXPECT_EQ(readBytes("CON_.png"), "picture");
    EXPECT_EQ(listing(), Names{"CON_.png"});
}

// Without the long-path prefix the wide calls take 259 characters and the terminator; the
// longest name a save makes is the target's with 16 more (".<target>.<pid>.tmp").
TEST_F(WindowsFaults, APathLongerThanTheWideCallsTakeIsRefusedWithTheLongNameMessage) {
    std::string folder = "f";
    const std::size_t here = std::filesystem::current_path().wstring().size() + 1;
    while (here + folder.size() + 1 < 200)
        folder += "f";
    std::filesystem::create_directory(folder);
    const std::size_t room = 259 - (here + folder.size() + 1) - 16;
    const std::string fits = folder + "/" + std::string(room - 4, 'a') + ".txt";
    const std::string tooLong = folder + "/" + std::string(room - 3, 'a') + ".txt";

    EXPECT_TRUE(fitsAsFileName(fits));
    EXPECT_TRUE(replaceFile(fits, "x"));
    EXPECT_FALSE(fitsAsFileName(tooLong));
    EXPECT_FALSE(replaceFile(tooLong, "x"));
    ScriptedDesktop desktop;
    desktop.queueAnswer(forms::Answer::Ok);
    EXPECT_TRUE(forms::refuseLongFileName(desktop, tooLong));
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, tooLong + "はファイル名として長すぎます。");
    std::vector<std::string> inFolder;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        inFolder.push_back(utf8Name(e.path().filename()));
    EXPECT_EQ(inFolder, Names{fits.substr(folder.size() + 1)});
}

// The names are the UTF-16 names that Explorer shows, and the file lists find them.
TEST_F(WindowsFaults, UnicodeNamesAreWrittenListedReadAndKept) {
    const std::string spring = "%春季大会.txt", results = "#20270102団体.txt";
    ASSERT_TRUE(replaceFile(spring, "bracket"));
    ASSERT_TRUE(replaceFile(results, "results"));
    ASSERT_TRUE(replaceFile("%Ａ.txt", "a"));
    ASSERT_TRUE(replaceFile("%b.txt", "b"));
    for (const wchar_t* name : {L"%春季大会.txt", L"#20270102団体.txt"})
        EXPECT_NE(::GetFileAttributesW(name), INVALID_FILE_ATTRIBUTES);

    FileListPanel list;
    list.setPattern("%*.txt");
    list.refresh();
    EXPECT_EQ(list.names(), (Names{"%b.txt", "%春季大会.txt", "%Ａ.txt"}));
    list.setPattern("#*.txt");
    list.refresh();
    EXPECT_EQ(list.names(), Names{results});

    EXPECT_EQ(readWholeFile(spring), "bracket");
    EXPECT_EQ(keepAsBackup(spring), spring + ".bak");
    EXPECT_EQ(readBytes(spring + ".bak"), "bracket");
    EXPECT_TRUE(removeFile(results));
    EXPECT_EQ(listing(), (Names{"%b.txt", spring + ".bak", "%Ａ.txt"}));
}

// The backup is a move that never replaces; a file that another program holds without sharing
// cannot be read, and one held without delete sharing cannot be moved.
TEST_F(WindowsFaults, ABackupNeverReplacesAndAHeldFileStaysWhereItIs) {
    writeBytes("a.txt", "first");
    EXPECT_EQ(keepAsBackup("a.txt"), "a.txt.bak");
    writeBytes("a.txt", "second");
    EXPECT_EQ(keepAsBackup("a.txt"), "a.txt.bak.2");
    EXPECT_EQ(readBytes("a.txt.bak"), "first");
    EXPECT_EQ(readBytes("a.txt.bak.2"), "second");

    writeBytes("a.txt", "held");
    {
        Held exclusive("a.txt", 0);
        EXPECT_EQ(readableAt("a.txt", kMaxReadSize), Readable::No);
        EXPECT_EQ(readWholeFile("a.txt"), std::nullopt);
    }
    Held held("a.txt", kNoDeleteSharing);
    EXPECT_EQ(readWholeFile("a.txt"), "held");
    EXPECT_EQ(keepAsBackup("a.txt"), std::nullopt);
    EXPECT_FALSE(removeFile("a.txt"));
    EXPECT_EQ(listing(), (Names{"a.txt", "a.txt.bak", "a.txt.bak.2"}));
}

// A save's lock is one byte past the end: the file under it can be read, and a second save of
// the same target writes beside it under its own name.
TEST_F(WindowsFaults, ALiveTemporaryFileIsLeftAloneAndAStaleOneGoes) {
    writeBytes("a.txt", "old");
    const std::string temp = temporaryFileName("a.txt");
    {
        platform::File other = platform::open(
            temp, {.access = platform::Access::Write, .create = platform::Create::Only});
        ASSERT_TRUE(other.valid());
        ASSERT_TRUE(platform::writeAll(other, "being written"));
        ASSERT_TRUE(platform::tryLock(other));
        EXPECT_EQ(readWholeFile(temp), "being written");
        ASSERT_TRUE(replaceFile("a.txt", "new"));
        EXPECT_EQ(readBytes("a.txt"), "new");
        EXPECT_EQ(listing(), (Names{temp, "a.txt"}));
    }
    ASSERT_TRUE(replaceFile("a.txt", "newer"));
    EXPECT_EQ(readBytes("a.txt"), "newer");
    EXPECT_EQ(listing(), Names{"a.txt"});

    std::filesystem::create_directory(temp);
    ASSERT_TRUE(replaceFile("a.txt", "past a folder"));
    EXPECT_EQ(readBytes("a.txt"), "past a folder");
    EXPECT_EQ(listing(), (Names{temp, "a.txt"}));
}

TEST(WindowsPaths, RootsAreDrivesAndShares) {
    const struct {
        const char* path;
        std::size_t root;
    } cases[] = {
        {"C:/Users", 3},
        {"c:\\x", 3},
        {"C:", 0},
        {"C:x", 0},
        {"/x", 0},
        {"x/y", 0},
        {"//srv/share/x", 12},
        {"//srv/share", 11},
        {"//srv", 0},
        {"\\\\srv\\s\\", 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::rootLength(c.path), c.root) << c.path;
    const std::string here = platform::canonicalPath(".");
    EXPECT_EQ(platform::rootLength(here), 3u) << here;
    EXPECT_EQ(here.find('\\'), std::string::npos) << here;
    EXPECT_EQ(utf8Path(here), std::filesystem::canonical(std::filesystem::current_path()));
}

}  // namespace
