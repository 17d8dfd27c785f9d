// Failed saves of each Vornak file kind, under each fault of tests/support/write_faults.h.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "tests/support/write_faults.h"
#include "tests/vornak/opened_board.h"
#include "vornak/entry/form1.h"

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

namespace {

constexpr rlim_t kSizeLimit = 64;  // above every old file here, below every new one
const std::string kLong(200, 'L');

const std::string kOldEntrants = "\"a\"\r\n";
const std::string kOldTitle = "\"T\"\r\n";
const std::string kOldBracket = "\"1\",\"Old\"\r\n";
const std::vector<std::pair<std::string, std::string>> kOld = {
    {"vornak.txt", kOldEntrants}, {"topt.txt", kOldTitle}, {"%Cup.txt", kOldBracket}};

// Runs in the child on the scripted desktop and checks what the window shows afterwards.
using Save = std::function<void(ScriptedDesktop&)>;

// One registration writes both vornak.txt and topt.txt, so `file` and `unwritten` differ for those
// kinds. The order in `unwritten` matters: it is the order in which the failure messages are
// expected.
struct FileKind {
    const char* name;
    std::string file;                    // the file whose save fails
    std::vector<std::string> unwritten;  // every file that cannot be written in a read-only dir
    Save save;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FileKind.
void PrintTo(const FileKind& kind, std::ostream* out) {
    *out << kind.name;
}

// Registers one name under a competition title and checks that the window goes on as after a good
// save: the name is in the lists and counted, Text1 is emptied and Text2 keeps its title. The same
// checks serve for saves that fail and saves that succeed.
void registerName(ScriptedDesktop& desktop, const std::string& competition, const std::string& name,
                  const Names& shown) {
    vornak::Form1 form(desktop);
    form.show();
    form.Text2.setText(competition);
    form.Text1.setText(name);
    form.Command1.click();
    EXPECT_EQ(form.List1.items(), shown);
    EXPECT_EQ(form.List3.items(), shown);
    EXPECT_EQ(form.Text1.text(), "");
    EXPECT_EQ(form.Text2.text().size(), competition.size());
    EXPECT_EQ(form.Label2.caption(), std::to_string(shown.size()));
}

void saveBoard(ScriptedDesktop& desktop) {
    Names names;
    for (int i = 0; i < 32; ++i)
        names.push_back("Name " + std::to_string(i));
    OpenedBoard opened(desktop, names, "Cup");
    vornak::Form2& board = opened.board;
    board.AdvanceSlot(0);
    desktop.queueAnswer(forms::Answer::Ok);  // 記録しますか
    board.mnusave.click();
    EXPECT_EQ(board.Label1(31).caption(), "Name 31");
    EXPECT_EQ(board.title.caption(), "Cup");
    EXPECT_EQ(board.Line(1).colour(), kRed);
}

const FileKind kKinds[] = {
    {"EntrantFile",
     "vornak.txt",
     {"vornak.txt", "topt.txt"},
     [](ScriptedDesktop& d) {
         registerName(d, "T", kLong, {"a", kLong});
     }},
    {"CompetitionFile",
     "topt.txt",
     {"vornak.txt", "topt.txt"},
     [](ScriptedDesktop& d) {
         registerName(d, kLong, "b", {"a", "b"});
     }},
    {"BracketFile", "%Cup.txt", {"%Cup.txt"}, saveBoard},
};

class FailedSave : public InTempDir,
                   public ::testing::WithParamInterface<std::tuple<FileKind, Fault>> {};

TEST_P(FailedSave, KeepsTheOldFileAndTheWindowAndTellsThePerson) {
    const auto& [kind, fault] = GetParam();
    for (const auto& [file, bytes] : kOld) {
        writeBytes(file, bytes);
        // chmod is not subject to the umask, so the old files are writable for everyone and a
        // refusal in a read-only directory comes from the directory, not from the file's mode.
        ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    }
    const std::vector<std::string> failing =
        fault == Fault::ReadOnlyDirectory ? kind.unwritten : std::vector<std::string>{kind.file};

    const auto saveInChild = [&] {
        ScriptedDesktop desktop;
        // One Ok for each failure message. saveBoard() queues another for its question; as they
        // are all Ok, the order in the queue makes no difference.
        for (std::size_t i = 0; i < failing.size(); ++i)
            desktop.queueAnswer(forms::Answer::Ok);
        kind.save(desktop);
        // Index of the first failure message, counted from the end because a question may come
        // before it: two boxes and one failing file give 1. The min keeps the unsigned subtraction
        // from wrapping when there are too few boxes; the assertion below then fails.
        const std::size_t first =
            desktop.boxes.size() - std::min(desktop.boxes.size(), failing.size());
        ASSERT_EQ(desktop.boxes.size() - first, failing.size());
        for (std::size_t i = 0; i < failing.size(); ++i) {
            EXPECT_EQ(desktop.boxes[first + i].text, failing[i] + "を書き込めませんでした。");
            EXPECT_EQ(desktop.boxes[first + i].buttons, forms::Buttons::Ok);
            EXPECT_EQ(desktop.boxes[first + i].caption, "Vornak");
        }
        EXPECT_EQ(desktop.beeps, 0);
        EXPECT_TRUE(desktop.drained());
    };
    ASSERT_TRUE(savesUnder(fault, kind.file, kSizeLimit, saveInChild));
    std::string reason;
    if (childSkipped(&reason))
        GTEST_SKIP() << reason;

    for (const auto& [file, bytes] : kOld) {
        // Files outside `failing` are not compared, since their save may rightly have gone
        // through: a long entrant name under the size limit does not stop topt.txt from being
        // rewritten.
        if (std::find(failing.begin(), failing.end(), file) != failing.end()) {
            EXPECT_EQ(readBytes(file), bytes) << file;
        }
    }
    // Temporary files begin with a dot, so a name like that here is one the failed save did not
    // remove.
    for (const std::string& name : listing())
        EXPECT_FALSE(name.starts_with(".")) << "left behind: " << name;
}

class TakenTemporaryName : public InTempDir, public ::testing::WithParamInterface<FileKind> {};

// A directory or a link at the temporary name is left alone, and the save goes through.
TEST_P(TakenTemporaryName, IsLeftAloneAndTheSaveSucceeds) {
    const FileKind& kind = GetParam();
    const std::string temp = "." + kind.file + ".tmp";
    std::vector<std::string> expected = kind.unwritten;
    expected.push_back(temp);
    // Sorted to match listing(), with which it is compared item by item.
    std::sort(expected.begin(), expected.end());
    for (bool directory : {true, false}) {
        SCOPED_TRACE(directory ? "a directory" : "a link to the file");
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        // Old files that this kind does not write are left out, or they would turn up in the
        // listing and break the comparison.
        for (const auto& [file, bytes] : kOld)
            if (std::find(expected.begin(), expected.end(), file) != expected.end())
                writeBytes(file, bytes);
        if (directory) {
            fs::create_directory(temp);
            writeBytes(temp + "/inside", "kept");
        } else {
            fs::create_symlink(kind.file, temp);
        }
        ScriptedDesktop desktop;
        desktop.queueAnswer(forms::Answer::Ok);
        kind.save(desktop);
        for (const ScriptedDesktop::Box& box : desktop.boxes)
            EXPECT_FALSE(box.text.ends_with("を書き込めませんでした。")) << box.text;
        // symlink_status does not follow links. Had the save renamed the link at the temporary
        // name over the file, the file would now be a link and this would fail.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kind.file)));
        if (directory)
            EXPECT_EQ(readBytes(temp + "/inside"), "kept");
        else
            EXPECT_EQ(fs::read_symlink(temp), kind.file);
        EXPECT_EQ(listing(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(, TakenTemporaryName, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    , FailedSave, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kFaults)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + faultName(std::get<1>(info.param));
    });

}  // namespace
