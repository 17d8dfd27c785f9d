/*
 * Checks two steps of making a page: framedPage sets a head and a tail around the blocks of the
 * rows, and publishPage writes finished text to a file between two beeps. The frame cases all
 * start from one full frame, which plain() and organisation() cut down. The publishing tests work
 * in a temporary directory, where a scripted desktop records beeps and message boxes.
 */
#include "zelbrin/shared/page_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"

using zelbrin::PageFrame;

namespace {

// The expected page is head, the same two blocks in each case, then tail.
struct FrameCase {
    const char* what;
    PageFrame frame;
    std::string head, tail;
};

PageFrame results() {
    PageFrame f;
    f.date = "11月24日";
    f.organisation = "ABC";
    f.competition = "秋季大会";
    f.headingTail = "<br><br>市民体育館　500人";
    // Red is in the low byte, so this is written as 008080, while textColour already holds the
    // page's digits.
    f.back = 0x00808000;
    f.textColour = "FFFFFF";
    f.picture = "bg.jpg";
    f.centred = true;
    f.whiteBouts = true;
    return f;
}

// Without centring the head keeps an empty line where the center tag stood, and without a picture
// it keeps background=''.
PageFrame plain(PageFrame f) {
    f.centred = false;
    f.whiteBouts = false;
    f.picture = "";
    return f;
}

PageFrame organisation(PageFrame f, std::string text) {
    f.organisation = std::move(text);
    f.headingTail = "";
    return f;
}

const std::string kResultsHead =
    "<html>\r\n"
    "<title>11月24日　ABC秋季大会</title>\r\n"
    "<body bgcolor=#008080 text=#FFFFFF background='bg.jpg'>\r\n"
    "<center>\r\n"
    "<h3>11月24日　ABC　秋季大会<br><br>市民体育館　500人</h3><br>\r\n"
    "<font color=#ffffff>";

// The title drops its separator when the organisation is blank, but keeps the organisation's own
// spaces: a wide space and a space give just those two between date and competition. The heading
// keeps both separators, so an empty organisation leaves two wide spaces side by side.
const FrameCase kFrames[] = {
    {"centred, white bouts, picture", results(), kResultsHead,
     "</font></center></body>\r\n</html>\r\n"},
    {"plain", plain(results()),
     "<html>\r\n"
     "<title>11月24日　ABC秋季大会</title>\r\n"
     "<body bgcolor=#008080 text=#FFFFFF background=''>\r\n"
     "\r\n"
     "<h3>11月24日　ABC　秋季大会<br><br>市民体育館　500人</h3><br>\r\n",
     "</body>\r\n</html>\r\n"},
    {"organisation of wide spaces", plain(organisation(results(), "\u3000 ")),
     "<html>\r\n"
     "<title>11月24日\u3000 秋季大会</title>\r\n"
     "<body bgcolor=#008080 text=#FFFFFF background=''>\r\n"
     "\r\n"
     "<h3>11月24日　\u3000 　秋季大会</h3><br>\r\n",
     "</body>\r\n</html>\r\n"},
    {"organisation empty", plain(organisation(results(), "")),
     "<html>\r\n"
     "<title>11月24日秋季大会</title>\r\n"
     "<body bgcolor=#008080 text=#FFFFFF background=''>\r\n"
     "\r\n"
     "<h3>11月24日　　秋季大会</h3><br>\r\n",
     "</body>\r\n</html>\r\n"},
};

// Three rows whose blocks name their bout; the second writes nothing.
std::string framed(const PageFrame& frame) {
    const std::array<std::string, 3> rows{"a", "", "c"};
    // Eight bytes beyond the row's text are enough for a block here: one digit, the br tag and the
    // line break take seven.
    return zelbrin::framedPage(
        frame, rows, [](const std::string& row) { return row.size() + 8; },
        [](std::string& page, const std::string& row, int bout) {
            // An empty row still uses up its number, so the row after it is bout 3.
            if (!row.empty())
                page += row + std::to_string(bout) + "<br>\r\n";
        });
}

}  // namespace

TEST(PageFrame, HeadAndTailAroundTheBlocksLastBoutFirst) {
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(c.what);
        // Blocks come from the last row to the first, but bouts are numbered from the first: c3,
        // then a1.
        EXPECT_EQ(framed(c.frame), c.head + "c3<br>\r\na1<br>\r\n" + c.tail);
    }
}

TEST(PageFrame, ColoursAreWrittenRedFirst) {
    PageFrame f = plain(results());
    // 0x000000FF has only its red byte set and gives FF0000; 0 shows that leading zeros are
    // written.
    for (auto [back, digits] : {std::pair{0x000000FFu, "FF0000"}, std::pair{0u, "000000"},
                                std::pair{0x00CCCCFFu, "FFCCCC"}}) {
        f.back = back;
        // The text on both sides of the digits is part of the search, so extra digits would fail
        // it.
        EXPECT_NE(framed(f).find(std::string("<body bgcolor=#") + digits + " text=#"),
                  std::string::npos)
            << digits;
    }
}

class PublishPage : public InTempDir {
  protected:
    ScriptedDesktop person{"Zelbrin"};
};

TEST_F(PublishPage, WritesCodePage932BetweenTwoBeeps) {
    // The page already exists, so the test also covers replacing an old one.
    writeBytes("old試合.htm", "old");
    zelbrin::publishPage(person, "old試合.htm", "<h3>秋季大会</h3>\r\n");
    EXPECT_EQ(readBytes("old試合.htm"), cp932::encode("<h3>秋季大会</h3>\r\n"));
    EXPECT_EQ(person.beeps, 2);
    EXPECT_TRUE(person.boxes.empty());
}

// Mend: a name that cannot be a file here is refused at once, with no beep at all; so is one
// too long for its temporary file (80 characters of three bytes and 試合.htm).
TEST_F(PublishPage, NamesThatCannotBeFilesAreRefusedWithoutABeep) {
    // The folder exists so that the checks below can show that the first name puts nothing inside
    // it.
    std::filesystem::create_directory("2001");
    std::string eighty;
    // 240 bytes here and 10 for the ending make 250, which still fits the usual limit of 255 for a
    // name; a longer temporary name does not.
    for (int i = 0; i < 80; ++i)
        eighty += "秋";
    const std::string unsafe = "はファイル名に使えない文字を含んでいます。";
    for (const auto& [name, why] :
         {std::pair{std::string("2001/11/24ABC試合.htm"), unsafe},
          {"a:b試合.htm", unsafe},
          {"a\tb試合.htm", unsafe},
          {"a|b試合.htm", unsafe},
          {"..\\x試合.htm", unsafe},
          {eighty + "試合.htm", std::string("はファイル名として長すぎます。")}}) {
        SCOPED_TRACE(name);
        person.boxes.clear();
        person.queueAnswer(forms::Answer::Ok);
        zelbrin::publishPage(person, name, "page\r\n");
        ASSERT_EQ(person.boxes.size(), 1u);
        EXPECT_EQ(person.boxes[0].text, name + why);
        EXPECT_EQ(person.boxes[0].buttons, forms::Buttons::Ok);
        EXPECT_EQ(person.boxes[0].caption, "Zelbrin");
        // Not reset between names, so a beep for one of them fails the later ones too.
        EXPECT_EQ(person.beeps, 0);
        EXPECT_EQ(listing(), std::vector<std::string>{"2001"});
        EXPECT_TRUE(std::filesystem::is_empty("2001"));
    }
}

// Mend: a write that fails is reported in place of the second beep and keeps the old page.
TEST_F(PublishPage, AFailedWriteIsReportedInsteadOfTheSecondBeep) {
    writeBytes("x試合.htm", "old");
    std::filesystem::permissions(utf8Path("x試合.htm"), std::filesystem::perms::owner_read);
    person.queueAnswer(forms::Answer::Ok);
    zelbrin::publishPage(person, "x試合.htm", "new\r\n");
    ASSERT_EQ(person.boxes.size(), 1u);
    EXPECT_EQ(person.boxes[0].text, "x試合.htmを書き込めませんでした。");
    EXPECT_EQ(person.beeps, 1);
    // The old text shows that the page was not cut short before the write failed.
    EXPECT_EQ(readBytes("x試合.htm"), "old");
}
