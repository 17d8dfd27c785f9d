// Failed saves of each Zelbrin file kind, under each fault of tests/support/write_faults.h:
// the sheet files and pages tell the person and give no success beep, ropt.txt stays
// silent while the chosen colour shows. The old file stays whole and the windows keep what
// they show.
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "tests/support/write_faults.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/shared/champion.h"
#include "zelbrin/shared/colour_commands.h"

using Texts = std::vector<std::string>;
using zelbrin::Form1;
using zelbrin::Form3;

namespace {

// The rest of both names, 11月24日ABC, is what onResults and onCard type into hiduke and dantai. The
// save has to land on the old file laid down by the test, so change the names and the typed texts
// together.
const std::string kResultsFile = "#11月24日ABC.txt";
const std::string kCardFile = "$11月24日ABC.txt";
// Two hundred bytes in one box carry the new sheet or page past the 64-byte sizeLimit in kKinds,
// while the old files, of 7 and 15 bytes, stay under it.
const std::string kLong(200, 'L');

// Types a sheet on the results windows, runs the command and checks the sheet is still shown.
void onResults(ScriptedDesktop& desktop, const std::function<void(Form1&)>& command) {
    zelbrin::Form4 launcher(desktop);
    launcher.show();
    launcher.Command2.click();
    Form1& f = launcher.results1;
    f.hiduke.setText("11月24日");
    f.dantai.setText("ABC");
    f.match(0).setText(kLong);
    f.champ(0).setValue(1);
    // Index 11 is the last of the twelve bouts and is typed on the second window, so the checks
    // below cover both windows of the sheet.
    f.second().comment(11).setText("寸評");
    command(f);
    EXPECT_EQ(f.hiduke.text(), "11月24日");
    EXPECT_EQ(f.match(0).text(), kLong);
    EXPECT_EQ(f.champ(0).value(), 1);
    EXPECT_EQ(f.winner(0).backColour(), zelbrin::kChampionBack);
    EXPECT_EQ(f.second().comment(11).text(), "寸評");
}

void onCard(ScriptedDesktop& desktop, const std::function<void(Form3&)>& command) {
    // A plain window takes the launcher's place. It is declared before the card, which is built
    // with it, so that it is destroyed after the card.
    forms::Window launcher(desktop, forms::placedRow(forms::Kind::Window, "Form4"));
    Form3 card(desktop, launcher);
    card.show();
    card.hiduke.setText("11月24日");
    card.dantai.setText("ABC");
    card.winner(0).setText(kLong);
    card.champ2(11).setValue(1);
    command(card);
    EXPECT_EQ(card.hiduke.text(), "11月24日");
    EXPECT_EQ(card.winner(0).text(), kLong);
    EXPECT_EQ(card.champ2(11).value(), 1);
    // champ2 marks the loser's side, where champ in onResults marks the winner's; between them
    // both sides are checked.
    EXPECT_EQ(card.loser(11).backColour(), zelbrin::kChampionBack);
}

struct FileKind {
    const char* name;
    std::string file;
    std::string old;
    rlim_t sizeLimit;  // above the old file, below the new one
    Texts boxes;       // what the person is shown, in order
    int beeps;
    std::function<void(ScriptedDesktop&)> save;
};

void PrintTo(const FileKind& kind, std::ostream* out) {
    *out << kind.name;
}

std::string notWritten(const std::string& file) {
    return file + "を書き込めませんでした。";
}

// The sheet asks before it replaces the old file, then cannot write.
Texts sheetBoxes(const std::string& file) {
    // The test answers Ok to the question, which lets the save go on to the write that fails and
    // brings up the second box.
    return {file + "を上書しますか？", notWritten(file)};
}

// Keep this below kResultsFile and kCardFile: objects in one file are initialised in the order
// they are defined, and the first rows copy those strings.
const FileKind kKinds[] = {
    {"ResultsFile", kResultsFile, "\"old\"\r\n", 64, sheetBoxes(kResultsFile), 0,
     [](ScriptedDesktop& d) { onResults(d, [](Form1& f) { f.mnusave.click(); }); }},
    {"CardFile", kCardFile, "\"old\"\r\n", 64, sheetBoxes(kCardFile), 0,
     [](ScriptedDesktop& d) { onCard(d, [](Form3& card) { card.mnusave.click(); }); }},
    // A page beeps before it is written: only the second beep tells of success.
    {"ResultsPage",
     "11月24日ABC結果.htm",
     "<html></html>\r\n",
     64,
     {notWritten("11月24日ABC結果.htm")},
     1,
     [](ScriptedDesktop& d) { onResults(d, [](Form1& f) { f.mnuhtml.click(); }); }},
    {"CardPage",
     "11月24日ABC試合.htm",
     "<html></html>\r\n",
     64,
     {notWritten("11月24日ABC試合.htm")},
     1,
     [](ScriptedDesktop& d) { onCard(d, [](Form3& card) { card.mnuhtm.click(); }); }},
    {"ColourOptionsByResults",
     "ropt.txt",
     "0,0\r\n",
     8,
     {},
     0,
     [](ScriptedDesktop& d) {
         onResults(d, [](Form1& f) {
             // The colour is checked inside the command because it concerns this row alone;
             // onResults then checks the sheet as it does for the other rows.
             f.mnublue.click();
             EXPECT_EQ(f.backColour(), zelbrin::kBlue);
             EXPECT_EQ(f.second().backColour(), zelbrin::kBlue);
         });
     }},
    {"ColourOptionsByCard",
     "ropt.txt",
     "0,0\r\n",
     8,
     {},
     0,
     [](ScriptedDesktop& d) {
         onCard(d, [](Form3& card) {
             card.mnufcwhite.click();
             for (int i = 0; i < zelbrin::kCardLabels; ++i)
                 EXPECT_EQ(card.Label1(i).foreColour(), kWhite) << i;
         });
     }},
};

class FailedSave : public InTempDir,
                   public ::testing::WithParamInterface<std::tuple<FileKind, Fault>> {};

TEST_P(FailedSave, KeepsTheOldFileAndTheWindowAndTellsOnlyOfSheetsAndPages) {
    const auto& [kind, fault] = GetParam();
    writeBytes(kind.file, kind.old);
    ASSERT_EQ(::chmod(kind.file.c_str(), 0666), 0);

    const auto saveInChild = [&] {
        ScriptedDesktop desktop("Zelbrin");
        // One Ok for each box expected: two for a sheet, one for a page, none for ropt.txt. With
        // drained() below, a box that fails to come up leaves an answer over and is noticed.
        for (std::size_t i = 0; i < kind.boxes.size(); ++i)
            desktop.queueAnswer(forms::Answer::Ok);
        kind.save(desktop);
        Texts shown;
        for (const ScriptedDesktop::Box& box : desktop.boxes)
            shown.push_back(box.text);
        EXPECT_EQ(shown, kind.boxes);
        // The colour rows expect no box, and back() on an empty vector is undefined.
        if (!desktop.boxes.empty()) {
            EXPECT_EQ(desktop.boxes.back().buttons, forms::Buttons::Ok);
            EXPECT_EQ(desktop.boxes.back().caption, "Zelbrin");
        }
        EXPECT_EQ(desktop.beeps, kind.beeps);
        EXPECT_TRUE(desktop.drained());
    };
    ASSERT_TRUE(savesUnder(fault, kind.file, kind.sizeLimit, saveInChild));
    std::string reason;
    if (childSkipped(&reason))
        GTEST_SKIP() << reason;

    EXPECT_EQ(readBytes(kind.file), kind.old);
    // The whole folder is compared, so a temporary file left by the failed save shows up even when
    // the old file is intact.
    EXPECT_EQ(listing(), Texts{kind.file}) << "nothing else is written or left behind";
}

INSTANTIATE_TEST_SUITE_P(
    , FailedSave, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kFaults)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + faultName(std::get<1>(info.param));
    });

}  // namespace
