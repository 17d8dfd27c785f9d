/*
 * Drives the insert and delete buttons and compares the lists, the selection, the file, the beeps
 * and the count label afterwards. A change goes to the entry list first, then to the working copy,
 * then to the drawn order, and stops at a list that has no such place, while vornak.txt follows
 * the entry list. The parameterised suites run the same steps with different selections, once on
 * freshly loaded lists and once after a draw has emptied the working copy.
 */
#include <algorithm>
#include <filesystem>
#include <ostream>

#include "tests/vornak/entry/entry_fixture.h"

namespace vornak {

namespace {

const Names kABC = {"a", "b", "c"};
// The same names as one record: any rewrite turns it into three lines.
const std::string kOneLineABC = "\"a\",\"b\",\"c\"\r\n";

// Names the parameterised cases after their selection.
auto bySelection = [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so -1 gets a word instead of a
    // minus sign.
    const int s = info.param.selected;
    return s < 0 ? std::string("NothingSelected") : "Selected" + std::to_string(s);
};

class EditEntrants : public EntryWindow {
  protected:
    // Sets up two traces to look for: a one-line file that shows whether it was rewritten, and a
    // label text that shows whether the count was refreshed.
    Form1& openABC() {
        writeBytes("vornak.txt", kOneLineABC);
        Form1& f = open();
        f.Label2.setCaption("stale");
        return f;
    }
};

struct InsertCase {
    int selected;
    Names lists;  // all three lists afterwards
    // The selection stays with the name it was on, so it moves down by one: 2 becomes 3 when x
    // goes in before c. With nothing selected it stays -1.
    int selectedAfter;
    bool rewritten;
};
// googletest finds this by argument lookup and uses it in its messages; without it the struct
// would be printed as raw bytes.
void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << "selected " << c.selected;
}

class Insert : public EditEntrants, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(Insert, PutsTheNameBeforeTheSelectedEntry) {
    const InsertCase& c = GetParam();
    Form1& f = openABC();
    // For -1 this also requires setListIndex to accept "nothing selected". A failed assertion in
    // select leaves only the helper, and the test would go on.
    select(c.selected);
    f.Text1.setText("x");
    f.Command5.click();

    EXPECT_EQ(f.List1.items(), c.lists);
    EXPECT_EQ(f.List2.items(), c.lists);
    EXPECT_EQ(f.List3.items(), c.lists);
    EXPECT_EQ(f.List1.listIndex(), c.selectedAfter);
    EXPECT_EQ(readBytes("vornak.txt"), c.rewritten ? entrantBytes(c.lists) : kOneLineABC);
    EXPECT_EQ(f.Text1.text(), "x");
    // The beep and the count come even when nothing was selected: Label2 then goes from "stale" to
    // "3" although the lists are unchanged.
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(f.Label2.caption(), std::to_string(c.lists.size()));
}

INSTANTIATE_TEST_SUITE_P(Selections, Insert,
                         ::testing::Values(InsertCase{-1, kABC, -1, false},
                                           InsertCase{0, {"x", "a", "b", "c"}, 1, true},
                                           InsertCase{2, {"a", "b", "x", "c"}, 3, true}),
                         bySelection);

TEST_F(EditEntrants, InsertWithAnEmptyNameBoxOnlyBeeps) {
    Form1& f = openABC();
    select(1);
    f.Command5.click();
    EXPECT_EQ(f.List1.items(), kABC);
    EXPECT_EQ(f.List3.items(), kABC);
    EXPECT_EQ(desktop.beeps, 1);
    // An empty name leaves before the count step, unlike an insert without a selection, which does
    // refresh the label.
    EXPECT_EQ(f.Label2.caption(), "stale");
    EXPECT_EQ(readBytes("vornak.txt"), kOneLineABC);
}

TEST_F(EditEntrants, RepeatedInsertStacksTheNameAboveTheSameEntry) {
    Form1& f = openABC();
    select(1);
    f.Text1.setText("x");
    f.Command5.click();
    f.Command5.click();
    // The first insert puts x at 1 and moves the selected b to 2; the second puts x at 2 and moves
    // b to 3.
    const Names expected = {"a", "x", "x", "b", "c"};
    EXPECT_EQ(f.List1.items(), expected);
    EXPECT_EQ(f.List3.items(), expected);
    EXPECT_EQ(f.List1.item(f.List1.listIndex()), "b");
    EXPECT_EQ(readBytes("vornak.txt"), entrantBytes(expected));
    EXPECT_EQ(desktop.beeps, 2);
}

TEST_F(EditEntrants, InsertGoesPastThirtyTwoWhileRegisterStillRefuses) {
    Form1& f = openWith(numbered(32));
    select(0);
    f.Text1.setText("x");
    f.Command5.click();
    EXPECT_EQ(f.List1.count(), 33);
    EXPECT_EQ(f.Label2.caption(), "33");

    // Insert left "x" in the name box, so this click reaches the limit check rather than the
    // empty-name beep. TearDown fails if the queued answer is not used up by the message.
    desktop.queueAnswer(forms::Answer::Ok);
    f.Command1.click();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, "登録は３２人までです。");
    EXPECT_EQ(f.List1.count(), 33);
}

struct DeleteCase {
    int selected;
    Names lists;
    bool rewritten;
};
void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << "selected " << c.selected;
}

class Delete : public EditEntrants, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(Delete, RemovesTheSelectedEntryFromAllThreeLists) {
    const DeleteCase& c = GetParam();
    Form1& f = openABC();
    select(c.selected);
    f.Command3.click();

    EXPECT_EQ(f.List1.items(), c.lists);
    EXPECT_EQ(f.List2.items(), c.lists);
    EXPECT_EQ(f.List3.items(), c.lists);
    // The selection is dropped rather than passed to the entry that moves up, so a second click
    // cannot remove a neighbour.
    EXPECT_EQ(f.List1.listIndex(), -1);
    EXPECT_EQ(readBytes("vornak.txt"), c.rewritten ? entrantBytes(c.lists) : kOneLineABC);
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(f.Label2.caption(), std::to_string(c.lists.size()));
}

INSTANTIATE_TEST_SUITE_P(Selections, Delete,
                         ::testing::Values(DeleteCase{-1, kABC, false},
                                           DeleteCase{0, {"b", "c"}, true},
                                           DeleteCase{2, {"a", "b"}, true}),
                         bySelection);

TEST_F(EditEntrants, SecondDeleteFindsNothingSelected) {
    Form1& f = openABC();
    select(1);
    f.Command3.click();
    const std::string afterFirst = readBytes("vornak.txt");
    f.Command3.click();
    EXPECT_EQ(f.List1.items(), (Names{"a", "c"}));
    EXPECT_EQ(readBytes("vornak.txt"), afterFirst);
    EXPECT_EQ(desktop.beeps, 2);
}

TEST_F(EditEntrants, DeletingTheLastEntryLeavesAnEmptyFile) {
    Form1& f = openWith({"only"});
    select(0);
    f.Command3.click();
    EXPECT_TRUE(f.List1.items().empty());
    EXPECT_TRUE(exists("vornak.txt"));
    // An empty list is written out as a file of zero bytes; the file is not removed.
    EXPECT_EQ(readBytes("vornak.txt"), "");
    EXPECT_EQ(f.Label2.caption(), "0");
}

// After a draw the working copy is empty, so the list steps stop there; the file
// still follows the entry list.
TEST_F(EditEntrants, DeleteAfterADrawRemovesFromTheEntryListAndTheFile) {
    Form1& f = openWith(kABC);
    f.Command6.click();
    // The random source is not replaced here, so the drawn order is kept for comparison instead of
    // being written out.
    const Names drawn = f.List3.items();
    select(1);
    f.Command3.click();

    EXPECT_EQ(f.List1.items(), (Names{"a", "c"}));
    EXPECT_TRUE(f.List2.items().empty());
    EXPECT_EQ(f.List3.items(), drawn);
    EXPECT_EQ(readBytes("vornak.txt"), entrantBytes({"a", "c"}));
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(f.Label2.caption(), "2");

    // The deleted name cannot be drawn again.
    f.Command6.click();
    Names next = f.List3.items();
    // The second draw takes its names from the rewritten file in an unpredictable order, so only
    // the set of names is compared.
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, (Names{"a", "c"}));
}

struct InsertAfterDrawCase {
    int selected;
    Names entries;
    Names pool;        // the working copy
    bool drawnGetsIt;  // the drawn-order list takes it at the same place
};
void PrintTo(const InsertAfterDrawCase& c, std::ostream* os) {
    *os << "selected " << c.selected;
}

class InsertAfterDraw : public EditEntrants,
                        public ::testing::WithParamInterface<InsertAfterDrawCase> {};

TEST_P(InsertAfterDraw, WritesTheFileWhateverTheLaterListsDo) {
    const InsertAfterDrawCase& c = GetParam();
    Form1& f = openWith(kABC);
    f.Command6.click();
    Names drawn = f.List3.items();
    select(c.selected);
    f.Text1.setText("x");
    f.Command5.click();

    EXPECT_EQ(f.List1.items(), c.entries);
    EXPECT_EQ(f.List2.items(), c.pool);
    // The drawn order takes x at the index selected in the entry list, whatever name the draw put
    // there.
    if (c.drawnGetsIt)
        drawn.insert(drawn.begin() + c.selected, "x");
    EXPECT_EQ(f.List3.items(), drawn);
    EXPECT_EQ(readBytes("vornak.txt"), entrantBytes(c.entries));
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(f.Label2.caption(), "4");
}

// The draw leaves the working copy empty. Place 0 exists in an empty list, so x goes in there and
// on into the drawn order; place 2 lies past its end, so the steps stop and the drawn order stays
// as it was.
INSTANTIATE_TEST_SUITE_P(
    Selections, InsertAfterDraw,
    ::testing::Values(InsertAfterDrawCase{0, {"x", "a", "b", "c"}, {"x"}, true},
                      InsertAfterDrawCase{2, {"a", "b", "x", "c"}, {}, false}),
    bySelection);

// vornak.txt cannot be written: the person is told, the lists change, the beep and
// the count follow as after any insert or delete.
TEST_F(EditEntrants, UnwritableEntrantFileIsReportedByInsertAndDelete) {
    writeBytes("vornak.txt", kOneLineABC);
    std::filesystem::permissions("vornak.txt", std::filesystem::perms(0444));
    Form1& f = open();
    // One answer for each of the two failed saves.
    desktop.queueAnswer(forms::Answer::Ok);
    desktop.queueAnswer(forms::Answer::Ok);

    select(0);
    f.Text1.setText("x");
    f.Command5.click();
    // The list now reads x, a, b, c, so index 1 is a, and deleting it leaves x, b, c.
    select(1);
    f.Command3.click();

    ASSERT_EQ(desktop.boxes.size(), 2u);
    for (const auto& box : desktop.boxes) {
        EXPECT_EQ(box.text, "vornak.txtを書き込めませんでした。");
        EXPECT_EQ(box.caption, "Vornak");
    }
    EXPECT_EQ(f.List1.items(), (Names{"x", "b", "c"}));
    EXPECT_EQ(f.List3.items(), (Names{"x", "b", "c"}));
    EXPECT_EQ(readBytes("vornak.txt"), kOneLineABC);
    EXPECT_EQ(desktop.beeps, 2);
    EXPECT_EQ(f.Label2.caption(), "3");
}

}  // namespace

}  // namespace vornak
