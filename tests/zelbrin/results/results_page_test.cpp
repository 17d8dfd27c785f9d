/*
 * Checks the page that mnuhtml writes from the results window, by comparing its bytes, the beeps
 * and the message boxes with what is expected. The golden cases run in one loop on a single
 * launcher, so each case removes its own files before the next. The remaining tests cover what the
 * window holds afterwards and two ways in which the page is not written.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/record_file.h"
#include "tests/zelbrin/results/results_fixture.h"
#include "zelbrin/results/results_file_format.h"

namespace {

using forms::Buttons;
using zelbrin::Form1;
using zelbrin::ResultsSheet;

const std::string kPage = "11月24日ABC結果.htm";

// The worked example: two bouts, the second with a new champion.
ResultsSheet example() {
    ResultsSheet s{"11月24日", "ABC", "秋季大会", "市民体育館", "500", {}};
    s.rows[0] = {"シングルマッチ", "選手A", "体固め", "選手B", "", 0, 0};
    s.rows[1] = {"タイトルマッチ", "選手C", "KO", "選手D", "新王者誕生", 0, 1};
    return s;
}

ResultsSheet withoutBouts(ResultsSheet s) {
    // Empties the bouts and keeps the heading fields; a case then fills in just the rows it needs.
    s.rows = {};
    return s;
}

class ResultsPage : public ResultsTest {
  protected:
    // Centred, ○× marks, white bout lines and a picture.
    void allOptionsOn(Form1& f) {
        f.mnuon.click();
        f.mnuhtmvon.click();
        f.mnushcw.click();
        f.haikei.setText("bg.jpg");
    }
};

TEST_F(ResultsPage, PagesOfEveryShapeAsTheirGoldenBytes) {
    // Cases are filled in member order, so one that sets loaded has to spell out options and page
    // as well, even when they equal the defaults.
    struct Case {
        const char* fixture;
        ResultsSheet sheet;
        bool optionsOn;  // otherwise all off and no picture
        // Back colour, then text colour, as decimal numbers with red in the low byte: 8421376 is
        // 0x00808000.
        std::string options = "8421376,16777215\r\n";
        std::string page = kPage;
        bool loaded = false;  // saved as a results file and loaded, not typed
    };
    ResultsSheet blankMatches = withoutBouts(example());
    // Three kinds of blank first field: a wide space, a plain space and an empty text.
    blankMatches.rows[0] = {"\u3000", "", "KO", "Y", "c", 1, 1};
    blankMatches.rows[1] = {" ", "選手Z", "", "", "", 0, 0};
    blankMatches.rows[2] = {"", "\u3000", "", "", "", 0, 0};
    ResultsSheet noVenue = withoutBouts(example());
    noVenue.venue = "";
    ResultsSheet noOrganisation = withoutBouts(example());
    noOrganisation.organisation = "";
    // Only a file can give a greyed mark; it is no champion on the page.
    ResultsSheet greyed = withoutBouts(example());
    greyed.rows[0] = {"シングルマッチ", "選手A", "体固め", "選手B", "", 2, 2};
    greyed.rows[1] = {"タイトルマッチ", "選手C", "KO", "選手D", "", 1, 2};
    ResultsSheet spacedLoser = withoutBouts(example());
    spacedLoser.rows[0] = {"シングルマッチ", "選手A", "体固め", "  ", "", 0, 0};
    ResultsSheet spacedVenue = withoutBouts(example());
    // Two spaces, where noVenue has no text at all: the two are separate cases with separate
    // fixtures.
    spacedVenue.venue = "  ";
    ResultsSheet noAudience = withoutBouts(example());
    noAudience.audience = "";
    const Case cases[] = {
        {"example-marks.htm", example(), true},
        {"example-plain.htm", example(), false},
        {"all-empty.htm", withoutBouts(example()), true},
        {"blank-match.htm", blankMatches, true},
        {"no-venue.htm", noVenue, false},
        {"no-organisation.htm", noOrganisation, false, "8421376,16777215\r\n", "11月24日結果.htm"},
        {"red-back.htm", withoutBouts(example()), false, "255,0\r\n"},
        {"loaded-greyed.htm", greyed, false, "8421376,16777215\r\n", kPage, true},
        {"spaced-loser.htm", spacedLoser, true},
        {"spaced-venue.htm", spacedVenue, false},
        {"no-audience.htm", noAudience, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Rewritten before each opening, because the colours differ between cases while the
        // launcher lives on.
        writeBytes("ropt.txt", c.options);
        Form1& f = openResults();
        if (c.loaded) {
            const std::string file = zelbrin::resultsFileName(c.sheet);
            ASSERT_TRUE(writeRecordFile(file, {resultsRecord(c.sheet, 0x00808000, kWhite)}));
            // The file was written after the window opened, so the list must be read again; entry
            // 0 is then the one results file in the directory.
            f.File1.refresh();
            f.mnuload.click();
            f.File1.clickName(0);
            // Removed once loaded, because the listing check below expects just the page and
            // ropt.txt.
            std::filesystem::remove(utf8Path(file));
            // The marks are compared before the page is made, so that a fault in loading is not
            // taken for one in the page.
            const ResultsSheet shown = zelbrin::resultsSheetOf(f);
            for (std::size_t i = 0; i < shown.rows.size(); ++i) {
                EXPECT_EQ(shown.rows[i].champ, c.sheet.rows[i].champ) << "loaded mark " << i;
                EXPECT_EQ(shown.rows[i].champ2, c.sheet.rows[i].champ2) << "loaded mark " << i;
            }
        } else {
            fill(c.sheet);
        }
        if (c.optionsOn)
            allOptionsOn(f);
        else
            f.mnuoff.click();
        // The count runs on from case to case; cleared here, it covers the click on mnuhtml alone.
        person.beeps = 0;
        f.mnuhtml.click();
        EXPECT_EQ(readBytes(c.page), fixture(c.fixture));
        EXPECT_EQ(person.beeps, 2);
        // The full listing also shows that no temporary file stays behind.
        EXPECT_EQ(listing(), (std::vector<std::string>{c.page, "ropt.txt"}));
        std::filesystem::remove(utf8Path(c.page));
        f.mnuback.click();
    }
    EXPECT_TRUE(person.boxes.empty());
}

TEST_F(ResultsPage, ThePageChangesNothingOnScreenButItsTwoVariables) {
    // 65280 is 0x00FF00, so htc becomes 00FF00; the back colour is still the 0x00808000 of the
    // first number.
    writeBytes("ropt.txt", "8421376,65280\r\n");
    Form1& f = openResults();
    fill(example());
    allOptionsOn(f);
    f.mnuhtml.click();
    EXPECT_EQ(f.htc, "00FF00");
    EXPECT_EQ(f.pic, "bg.jpg");
    EXPECT_EQ(f.match(1).text(), "タイトルマッチ");
    EXPECT_EQ(f.backColour(), 0x00808000u);
    EXPECT_FALSE(f.haikei.visible());
    const std::string page = readBytes(kPage);
    EXPECT_NE(page.find("text=#00FF00"), std::string::npos) << page;
}

// Mend: a date or organisation that cannot make a file name here writes nothing and gives no
// beep at all.
TEST_F(ResultsPage, ANameThatCannotBeAFileNameIsRefusedWithoutABeep) {
    Form1& f = openResults();
    fill(example());
    // The date opens the file name, so its slashes would turn the name into a path through
    // folders.
    f.hiduke.setText("2001/11/24");
    person.queueAnswer(forms::Answer::Ok);
    f.mnuhtml.click();
    ASSERT_EQ(person.boxes.size(), 1u);
    EXPECT_EQ(person.boxes[0].text,
              "2001/11/24ABC結果.htmはファイル名に使えない文字を含んでいます。");
    EXPECT_EQ(person.boxes[0].buttons, Buttons::Ok);
    EXPECT_EQ(person.boxes[0].caption, "Zelbrin");
    EXPECT_EQ(person.beeps, 0);
    // No ropt.txt is written in this test, so the directory must end as empty as it began.
    EXPECT_TRUE(listing().empty());
}

// Mend: the first beep comes before the write; a failed write is told instead of the second.
TEST_F(ResultsPage, AFailedWriteIsToldInsteadOfTheSecondBeep) {
    writeBytes(kPage, "old page\r\n");
    // A page that exists but is read-only makes the write fail; its old text must then still be
    // whole.
    std::filesystem::permissions(utf8Path(kPage), std::filesystem::perms::owner_read);
    Form1& f = openResults();
    fill(example());
    // Queued before the click, since the box opens and takes its answer during it.
    person.queueAnswer(forms::Answer::Ok);
    f.mnuhtml.click();
    ASSERT_EQ(person.boxes.size(), 1u);
    EXPECT_EQ(person.boxes[0].text, kPage + "を書き込めませんでした。");
    EXPECT_EQ(person.beeps, 1);
    EXPECT_EQ(readBytes(kPage), "old page\r\n");
}

}  // namespace
