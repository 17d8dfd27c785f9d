/*
 * Drives a board's rename mode through the same events a person causes, then reads the state back
 * from its controls. The menu item sets `mflg` to -1 and shows `Text1`; a click on a slot stores
 * its index in `nm` and moves the box; Enter with a name copies the box into slot `nm` and puts
 * `mflg` back to 0. The later tests interrupt that path with blank text, other keys, a missing
 * slot click or a click on the background. The last two follow the title, whose caption is also
 * the window's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vornak/board/board_fixture.h"

namespace vornak {

using Rename = BoardTest;

TEST_F(Rename, MemberChangeClickAndEnterRenamesTheSlotAndEndsTheMode) {
    Form2& board = open(numberedNames(32));
    board.mnumember.click();
    EXPECT_EQ(board.mflg, -1);
    EXPECT_TRUE(board.Text1.visible());
    EXPECT_EQ(board.Text1.left(), 1800);  // where the design put it, the first time
    EXPECT_EQ(board.Text1.top(), 240);

    EXPECT_EQ(board.focusMark(), forms::Window::FocusMark::Mode);

    board.Label1(5).mouseDown(forms::kLeftButton);
    EXPECT_EQ(person.focused, &board.Text1) << "the name goes into the shown box";
    board.Text1.setText("  Ito  ");
    board.Text1.keyPress(forms::kEnterKey);

    EXPECT_EQ(board.Label1(5).caption(), "  Ito  ");
    EXPECT_FALSE(board.Text1.visible());
    EXPECT_EQ(board.Text1.text(), "");
    EXPECT_EQ(board.mflg, 0);
    EXPECT_EQ(board.focusMark(), forms::Window::FocusMark::Plain);
    EXPECT_EQ(person.focused, &board.Label1(5)) << "back to the slot renamed";
    EXPECT_EQ(board.nm, 5);
    // The click that chose slot 5 was taken by rename mode, so it drew no red line. The same click
    // after Enter does, which shows that the mode has ended.
    EXPECT_TRUE(redLines().empty());

    board.Label1(5).mouseDown(forms::kLeftButton);
    EXPECT_EQ(redLines(), (std::set<int>{12, 9}));
}

TEST_F(Rename, BoxGoesBesideTheClickedSlotWhateverTheButton) {
    struct Case {
        int slot, left, top;
    };
    // Within a column the tops are 480 twips apart, with 120 more from the ninth slot on. Slot 20
    // is row 4 of the right column: 240 + 4 × 480 = 2160. Slot 8 is row 8 of the left: 240 + 8 ×
    // 480 + 120 = 4200. Slot 32 belongs to neither column and has its own place.
    const Case cases[] = {{0, 1815, 240},   {8, 1815, 4200},  {15, 1815, 7560}, {16, 8625, 240},
                          {20, 8625, 2160}, {31, 8625, 7560}, {32, 2565, 720}};
    Form2& board = open(numberedNames(32));
    // Five left clicks each on slots 0 and 16, before rename mode, so that there are coloured
    // lines and a name in slot 32 that the clicks below could disturb.
    for (int i = 0; i < 10; ++i)
        board.Label1(i % 2 == 0 ? 0 : 16).mouseDown(forms::kLeftButton);
    const std::vector<BasicColour> marks = lineColours();
    const int beeps = person.beeps;
    board.mnumember.click();

    for (const Case& c : cases)
        for (int button : {forms::kLeftButton, forms::kRightButton, forms::kMiddleButton}) {
            SCOPED_TRACE("slot " + std::to_string(c.slot) + " button " + std::to_string(button));
            board.Label1(c.slot).mouseDown(button);
            EXPECT_EQ(board.Text1.left(), c.left);
            EXPECT_EQ(board.Text1.top(), c.top);
            EXPECT_EQ(board.Text1.width(), 1575);
            EXPECT_EQ(board.Text1.height(), 375);
            EXPECT_EQ(board.nm, c.slot);
        }
    EXPECT_EQ(lineColours(), marks) << "rename mode advances and withdraws nothing";
    EXPECT_EQ(person.beeps, beeps) << "and gives no beep";
    EXPECT_EQ(board.Label1(32).caption(), "N16");
    EXPECT_EQ(board.mflg, -1);
}

TEST_F(Rename, BlankEnterAndOtherKeysChangeNothing) {
    // U+3000 is the full-width space the input methods type.
    const std::vector<std::string> blanks{"", " ", "   ", "\u3000", " \u3000 \u3000"};
    // A blank Enter is refused without ending the mode: the box stays up with its text, so the
    // next pass and the real name further down need no new menu click.
    Form2& board = open(numberedNames(32));
    board.mnumember.click();
    board.Label1(3).mouseDown(forms::kLeftButton);
    for (const std::string& text : blanks) {
        SCOPED_TRACE("\"" + text + "\"");
        board.Text1.setText(text);
        board.Text1.keyPress(forms::kEnterKey);
        EXPECT_EQ(board.Label1(3).caption(), "N3");
        EXPECT_EQ(board.mflg, -1);
        EXPECT_TRUE(board.Text1.visible());
        EXPECT_EQ(board.Text1.text(), text);
    }
    board.Text1.setText("Name");
    // Only the Enter key code renames: 10 is a line feed and 27 is Escape. The characters are
    // written as `int{...}` because the list in a range-for needs one element type.
    for (int key : {int{'a'}, int{' '}, 10, 27})
        board.Text1.keyPress(key);
    EXPECT_EQ(board.Label1(3).caption(), "N3");
    EXPECT_EQ(board.mflg, -1);

    // Spaces around a name do not make it blank, and they are kept, not trimmed.
    board.Text1.setText("\u3000Sato\u3000");
    board.Text1.keyPress(forms::kEnterKey);
    EXPECT_EQ(board.Label1(3).caption(), "\u3000Sato\u3000");
    EXPECT_EQ(board.mflg, 0);
}

TEST_F(Rename, EnterWithoutAClickRenamesTheSlotPointedAtLast) {
    Form2& board = open(numberedNames(32));
    // No slot has been clicked on this new board, so `nm` still names slot 0 and Enter goes there.
    board.mnumember.click();
    board.Text1.setText("First");
    board.Text1.keyPress(forms::kEnterKey);
    EXPECT_EQ(board.Label1(0).caption(), "First");

    // Leaves slot 20 as the last one pointed at. Entering the mode again resets neither `nm` nor
    // the box's position, so "Again" lands in slot 20 and slot 0 keeps its name.
    rename(20, "Twenty");
    board.mnumember.click();
    EXPECT_EQ(board.Text1.left(), 8625) << "the box shows where it was placed last";
    board.Text1.setText("Again");
    board.Text1.keyPress(forms::kEnterKey);
    EXPECT_EQ(board.Label1(20).caption(), "Again");
    EXPECT_EQ(board.Label1(0).caption(), "First");
}

TEST_F(Rename, BackgroundClickHidesTheBoxButRenameModeStays) {
    Form2& board = open(numberedNames(32));
    board.mnumember.click();
    board.click();
    EXPECT_FALSE(board.Text1.visible());
    EXPECT_EQ(board.mflg, -1);

    // With the box hidden, a slot click still counts as a rename click: it draws nothing and does
    // not bring the box back, but it sets `nm` and the box's position. Both show after the next
    // menu click, where the top is 240 + 9 × 480 + 120 = 4680.
    board.Label1(9).mouseDown(forms::kLeftButton);
    board.Label1(9).mouseDown(forms::kRightButton);
    EXPECT_FALSE(board.Text1.visible());
    EXPECT_TRUE(redLines().empty());
    EXPECT_EQ(person.beeps, 0);
    EXPECT_EQ(board.nm, 9);

    board.mnumember.click();
    EXPECT_TRUE(board.Text1.visible());
    EXPECT_EQ(board.Text1.left(), 1815);
    EXPECT_EQ(board.Text1.top(), 4680);
    board.Text1.setText("Nine");
    board.Text1.keyPress(forms::kEnterKey);
    EXPECT_EQ(board.Label1(9).caption(), "Nine");
    board.Label1(9).mouseDown(forms::kLeftButton);
    EXPECT_EQ(redLines(), (std::set<int>{20, 17}));
}

TEST_F(Rename, TitleChangeAsksAndTheCaptionFollows) {
    struct Case {
        const char* answer;
        const char* title;
    };
    // The rows run on one board, so each starts from the title the row before left. The empty
    // answer therefore expects "New Cup" again, while two spaces are accepted as a title, unlike a
    // blank slot name.
    const Case cases[] = {
        {"New Cup", "New Cup"},
        {"", "New Cup"},  // Cancel, or OK on an emptied field
        {"  ", "  "},
        {" 秋季大会 ", " 秋季大会 "},
    };
    Form2& board = open({}, "Old Cup");
    std::string current = "Old Cup";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("answer \"") + c.answer + "\"");
        person.queueInput(c.answer);
        board.mnutitle.click();
        ASSERT_FALSE(person.inputBoxes.empty());
        EXPECT_EQ(person.inputBoxes.back().prompt, "新しいタイトルを入力して下さい");
        EXPECT_EQ(person.inputBoxes.back().title, "タイトル変更");
        // The recorded `answer` is the text the input box was opened with, so it must be the title
        // from before this change.
        EXPECT_EQ(person.inputBoxes.back().answer, current);
        EXPECT_EQ(board.title.caption(), c.title);
        EXPECT_EQ(board.caption(), c.title);
        current = c.title;
    }
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_TRUE(person.drained());
}

TEST_F(Rename, AnyTitleCaptionChangeReachesTheWindowCaption) {
    Form2& board = open({}, "Cup");
    // Sets the label directly, without the menu, so the window caption has to follow the label
    // itself and not just the menu's handler.
    board.title.setCaption("Set by a bracket file");
    EXPECT_EQ(board.caption(), "Set by a bracket file");
}

}  // namespace vornak
