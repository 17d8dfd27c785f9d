/*
 * Runs the window and control model against a ScriptedDesktop, which records opened and closed
 * windows and message boxes and gives queued answers. FormT and FormA build their controls from
 * rows of a layout table, and those rows are also what a window goes back to when it is loaded
 * again. FormT's handlers only count their calls, so a test can tell whether a setting raised an
 * event, and how often. Several tests depend on the order of open, load, set and close, because
 * setting a property of a closed window loads it.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/forms/control_array.h"
#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "tests/support/layout_row.h"
#include "tests/support/scripted_desktop.h"

using namespace forms;

namespace {

// The caption is assigned even when it is left out, so such a row has an empty one whatever
// placedRow gave it.
ControlSpec row(Kind kind, std::string name, std::string caption = {}) {
    ControlSpec s = placedRow(kind, std::move(name));
    s.caption = std::move(caption);
    return s;
}

const std::vector<ControlSpec> kLayout = [] {
    std::vector<ControlSpec> t = {
        row(Kind::Window, "FormT", "T"),
        row(Kind::Label, "Label1", "design"),
        row(Kind::TextBox, "Text1", "typed"),
        row(Kind::ListBox, "List1"),
        row(Kind::CheckBox, "Check1"),
        row(Kind::Picture, "Image1"),
        row(Kind::MenuItem, "mnuview", "表示"),
        row(Kind::MenuItem, "mnugrid", "格子"),
        row(Kind::Timer, "Timer1"),
    };
    // The positions count from the window at 0, so 7 is mnugrid and 8 is Timer1. A row inserted
    // above them shifts both, and the parent and the interval would land on the wrong controls.
    t[0].visible = false;
    t[7].parent = "mnuview";
    t[8].interval = 1;
    return t;
}();

// The base window is built before the members, and the controls then register with it in the order
// they are declared here; moving one changes what controls() returns. The handlers are set in the
// constructor's body, when all the controls exist.
struct FormT : Window {
    explicit FormT(Desktop& d) : Window(d, specOf(kLayout, "FormT")) {
        Load = [this] { ++loads; };
        Label1.Change = [this] { ++labelChanges; };
        Text1.Change = [this] { ++textChanges; };
        List1.Click = [this] { ++listClicks; };
        Check1.Click = [this] { ++checkClicks; };
    }
    Label Label1{this, specOf(kLayout, "Label1")};
    TextBox Text1{this, specOf(kLayout, "Text1")};
    ListBox List1{this, specOf(kLayout, "List1")};
    CheckBox Check1{this, specOf(kLayout, "Check1")};
    Picture Image1{this, specOf(kLayout, "Image1")};
    MenuItem mnuview{this, specOf(kLayout, "mnuview")};
    MenuItem mnugrid{this, specOf(kLayout, "mnugrid")};
    Timer Timer1{this, specOf(kLayout, "Timer1")};
    int loads = 0, labelChanges = 0, textChanges = 0, listClicks = 0, checkClicks = 0;
};

std::vector<std::string> items(const ListBox& l) {
    return l.items();
}

}  // namespace

TEST(Forms, LabelChangeRunsOnEveryCaptionSetTextChangeOnlyOnDifference) {
    ScriptedDesktop desk;
    FormT f(desk);
    // Both calls count, though the second repeats the caption. Text1 already holds "typed" from
    // its row, so only "new" is a change there.
    f.Label1.setCaption("a");
    f.Label1.setCaption("a");
    f.Text1.setText("typed");
    f.Text1.setText("new");
    EXPECT_EQ(f.labelChanges, 2);
    EXPECT_EQ(f.textChanges, 1);
}

TEST(Forms, CheckBoxClickRunsOnEveryChangeOfValueAndNeverWhenItStays) {
    ScriptedDesktop desk;
    FormT f(desk);
    // From 0 the values that differ from the one before are the first 1, the 2 and the 0 after it:
    // three clicks out of six calls.
    for (int v : {0, 1, 1, 2, 0, 0})
        f.Check1.setValue(v);
    EXPECT_EQ(f.checkClicks, 3);
    EXPECT_EQ(f.Check1.value(), 0);
}

TEST(Forms, ListBoxPositionsAndSelection) {
    // One step of a sequence, each working on the list the step before left. `ok` is whether the
    // call accepts the index, and `selected` is the list index afterwards, -1 for no selection. A
    // refused step must leave both the items and the selection as they were.
    struct Step {
        const char* what;
        std::string text;
        int index;
        bool ok;
        std::vector<std::string> after;
        int selected;
    };
    // Start: a b c with b selected.
    const Step steps[] = {
        {"insert", "x", 1, true, {"a", "x", "b", "c"}, 2},       // before selected: stays on b
        {"insert", "y", 4, true, {"a", "x", "b", "c", "y"}, 2},  // append at count
        {"insert", "z", 6, false, {"a", "x", "b", "c", "y"}, 2},
        {"insert", "z", -1, false, {"a", "x", "b", "c", "y"}, 2},
        {"remove", "", 0, true, {"x", "b", "c", "y"}, 1},  // before selected
        {"remove", "", 3, true, {"x", "b", "c"}, 1},       // after selected
        {"remove", "", 1, true, {"x", "c"}, -1},           // the selected one
        {"remove", "", -1, false, {"x", "c"}, -1},
        {"remove", "", 2, false, {"x", "c"}, -1},
    };
    ScriptedDesktop desk;
    FormT f(desk);
    for (const char* s : {"a", "b", "c"})
        f.List1.addItem(s);
    ASSERT_TRUE(f.List1.setListIndex(1));
    for (const Step& s : steps) {
        bool ok = std::string(s.what) == "insert" ? f.List1.insertItem(s.text, s.index)
                                                  : f.List1.removeItem(s.index);
        EXPECT_EQ(ok, s.ok) << s.what << " " << s.index;
        EXPECT_EQ(items(f.List1), s.after) << s.what << " " << s.index;
        EXPECT_EQ(f.List1.listIndex(), s.selected) << s.what << " " << s.index;
    }
    // Two items are left, so 2 is just past the end. For the selection -1 is a valid value meaning
    // none, which makes -2 the first one refused below the range.
    EXPECT_FALSE(f.List1.item(2).has_value());
    EXPECT_EQ(f.List1.item(1), "c");
    EXPECT_FALSE(f.List1.setListIndex(2));
    EXPECT_FALSE(f.List1.setListIndex(-2));
}

TEST(Forms, ListBoxClickRunsWhenTheSelectionChanges) {
    ScriptedDesktop desk;
    FormT f(desk);
    f.List1.addItem("a");
    // Going from none to 0 clicks, 0 again does not, and clearing with -1 clicks once more, which
    // makes two. The repeated call still returns true.
    ASSERT_TRUE(f.List1.setListIndex(0));
    ASSERT_TRUE(f.List1.setListIndex(0));
    ASSERT_TRUE(f.List1.setListIndex(-1));
    EXPECT_EQ(f.listClicks, 2);
}

TEST(Forms, SettingAPropertyOfAClosedWindowOpensItHidden) {
    ScriptedDesktop desk;
    FormT f(desk);
    // Asking isOpen() leaves the window closed; the colour set next is what opens it.
    EXPECT_FALSE(f.isOpen());
    f.Label1.setForeColour(kRed);
    EXPECT_TRUE(f.isOpen());
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.loads, 1);
    ASSERT_EQ(desk.opened.size(), 1u);
    // The window is loaded already, so showing it must not run Load a second time.
    f.show();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.loads, 1);
}

// Each case makes one setting on a closed window and checks that it is still there afterwards.
// Loading puts the layout's values back, so a setting stored before the load would be lost.
TEST(Forms, ASettingThatOpensAClosedWindowLandsAfterItsLoad) {
    const struct {
        const char* name;
        std::function<void(FormT&)> set;
        std::function<void(const FormT&)> check;
    } cases[] = {
        {"label caption", [](FormT& f) { f.Label1.setCaption("set"); },
         [](const FormT& f) { EXPECT_EQ(f.Label1.caption(), "set"); }},
        {"fore colour", [](FormT& f) { f.Label1.setForeColour(kRed); },
         [](const FormT& f) { EXPECT_EQ(f.Label1.foreColour(), kRed); }},
        {"text", [](FormT& f) { f.Text1.setText("set"); },
         [](const FormT& f) { EXPECT_EQ(f.Text1.text(), "set"); }},
        {"list item", [](FormT& f) { f.List1.addItem("set"); },
         [](const FormT& f) { EXPECT_EQ(items(f.List1), std::vector<std::string>{"set"}); }},
        {"check box value it held before closing", [](FormT& f) { f.Check1.setValue(1); },
         [](const FormT& f) {
             EXPECT_EQ(f.Check1.value(), 1);
             // One click comes from setting 1 before the close. The load resets the box to 0, so
             // setting 1 again is a change and clicks a second time; compared with the old value
             // it would have looked like no change.
             EXPECT_EQ(f.checkClicks, 2);
         }},
        {"menu check mark", [](FormT& f) { f.mnugrid.setChecked(true); },
         [](const FormT& f) { EXPECT_TRUE(f.mnugrid.checked()); }},
        {"window caption", [](FormT& f) { f.setCaption("set"); },
         [](const FormT& f) { EXPECT_EQ(f.caption(), "set"); }},
        {"window back colour", [](FormT& f) { f.setBackColour(kRed); },
         [](const FormT& f) { EXPECT_EQ(f.backColour(), kRed); }},
        {"timer interval", [](FormT& f) { f.Timer1.setInterval(250); },
         [](const FormT& f) { EXPECT_EQ(f.Timer1.interval(), 250); }},
        {"painted picture", [](FormT& f) { f.paintPicture(f.Image1, 15, 30); },
         [](const FormT& f) { EXPECT_EQ(f.surface().size(), 1u); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDesktop desk;
        FormT f(desk);
        f.show();
        f.Check1.setValue(1);
        f.close();
        std::string captionAtLoad;
        // Replaced only after the first load, so the caption is recorded at the second one alone.
        // It still has to add to `loads`, or the count of 2 below would fail.
        f.Load = [&] {
            ++f.loads;
            captionAtLoad = f.caption();
        };
        c.set(f);
        EXPECT_TRUE(f.isOpen());
        EXPECT_FALSE(f.visible());
        EXPECT_EQ(f.loads, 2);
        // In the window caption case too the handler sees the layout's "T", as "set" arrives only
        // after Load has run.
        EXPECT_EQ(captionAtLoad, "T");
        c.check(f);
    }
}

TEST(Forms, WindowsWhoseUnloadClosesTheOtherCloseOnceEach) {
    // Closing a runs its Unload, which closes b, whose Unload calls a.close() while a is still
    // closing. That inner call has to return without running Unload again, or the two would call
    // each other without end. Both starting windows are tried.
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        ScriptedDesktop desk;
        FormT a(desk), b(desk);
        int unloads[2] = {0, 0};
        a.Unload = [&] {
            ++unloads[0];
            b.close();
        };
        b.Unload = [&] {
            ++unloads[1];
            a.close();
        };
        a.show();
        b.show();
        (first == 0 ? a : b).close();
        EXPECT_FALSE(a.isOpen());
        EXPECT_FALSE(b.isOpen());
        EXPECT_EQ(unloads[0], 1);
        EXPECT_EQ(unloads[1], 1);
        EXPECT_EQ(desk.closed.size(), 2u);
    }
}

TEST(Forms, AWindowLoadedAgainStartsFromItsLayout) {
    ScriptedDesktop desk;
    FormT f(desk);
    f.show();
    f.Label1.setCaption("changed");
    f.List1.addItem("a");
    f.Check1.setValue(1);
    f.mnugrid.setChecked(true);
    f.Timer1.setInterval(500);
    f.close();
    EXPECT_FALSE(f.isOpen());
    ASSERT_EQ(desk.closed.size(), 1u);
    f.show();
    // The second load starts from kLayout and keeps nothing of the first: the timer, for one, is
    // back at the 1 of its row, not at 500.
    EXPECT_EQ(f.loads, 2);
    EXPECT_EQ(f.Label1.caption(), "design");
    EXPECT_EQ(f.List1.count(), 0);
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_FALSE(f.mnugrid.checked());
    EXPECT_EQ(f.Timer1.interval(), 1);
}

TEST(Forms, SettingTheBackColourErasesTheDrawingSurface) {
    ScriptedDesktop desk;
    FormT f(desk);
    f.show();
    f.paintPicture(f.Image1, 0, 0);
    f.paintPicture(f.Image1, 1890, 0);
    ASSERT_EQ(f.surface().size(), 2u);
    // The surface keeps one entry for each painting, in the order painted, so entry 1 is the
    // second picture.
    EXPECT_EQ(f.surface()[1].x, 1890);
    f.setBackColour(0x00C0FFFF);
    EXPECT_TRUE(f.surface().empty());
    EXPECT_EQ(f.backColour(), 0x00C0FFFFu);
}

TEST(Forms, MessageBoxWithoutCaptionShowsTheProgramName) {
    ScriptedDesktop desk("Vornak");
    // Answers are queued before the boxes that use them and are taken in order: Ok goes to "a",
    // Cancel to "b".
    desk.queueAnswer(Answer::Ok);
    desk.queueAnswer(Answer::Cancel);
    EXPECT_EQ(desk.messageBox("a"), Answer::Ok);
    EXPECT_EQ(desk.messageBox("b", Buttons::OkCancel, "ファイルの記録"), Answer::Cancel);
    ASSERT_EQ(desk.boxes.size(), 2u);
    EXPECT_EQ(desk.boxes[0].caption, "Vornak");
    EXPECT_EQ(desk.boxes[1].caption, "ファイルの記録");
}

TEST(Forms, ControlsRegisterWithTheirWindowInDeclarationOrder) {
    ScriptedDesktop desk;
    FormT f(desk);
    std::vector<std::string> names;
    for (Control* c : f.controls())
        names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Label1", "Text1", "List1", "Check1", "Image1",
                                               "mnuview", "mnugrid", "Timer1"}));
    // Compares addresses: find() returns the window's own member, not a copy. The menu name on the
    // next line comes from the parent set in kLayout.
    EXPECT_EQ(f.find("mnugrid"), &f.mnugrid);
    EXPECT_EQ(f.mnugrid.menu(), "mnuview");
}

namespace {

// The place is derived from the index, ten units for each, so element 12 has its left edge at 120
// and a test can tell from the position which row an element was built from.
ControlSpec element(Kind kind, const char* name, int index) {
    ControlSpec s = placedRow(kind, name, 10 * index);
    s.index = index;
    return s;
}

// The Label1 rows are out of numeric order, have gaps, and are split by Label2, so order and
// lookup cannot pass by treating the index as a position. Position 5, checked below, is mnuon.
const std::vector<ControlSpec> kArrayLayout = [] {
    std::vector<ControlSpec> t = {
        row(Kind::Window, "FormA"),
        element(Kind::Label, "Label1", 7),
        element(Kind::Label, "Label1", 0),
        row(Kind::Label, "Label2"),
        element(Kind::Label, "Label1", 12),
        row(Kind::MenuItem, "mnuon", "オン"),
        row(Kind::MenuItem, "mnuoff", "オフ"),
    };
    t[5].checked = true;
    return t;
}();

// The array member takes all the Label1 rows at once, wherever they stand in the table.
struct FormA : Window {
    explicit FormA(Desktop& d) : Window(d, specOf(kArrayLayout, "FormA")) {}
    ControlArray<Label> Label1{this, ArrayRows{kArrayLayout, "Label1"}};
    Label Label2{this, specOf(kArrayLayout, "Label2")};
    MenuItem mnuon{this, specOf(kArrayLayout, "mnuon")};
    MenuItem mnuoff{this, specOf(kArrayLayout, "mnuoff")};
};

}  // namespace

TEST(Forms, AControlArrayHoldsTheTablesElementsWithTheirGapsInTableOrder) {
    ScriptedDesktop desk;
    FormA f(desk);
    EXPECT_EQ(f.Label1.size(), 3);
    EXPECT_EQ(f.Label1(12).left(), 120);
    EXPECT_EQ(f.Label1(0).index(), 0);
    // Index 1 lies in the gap between 0 and 7. find() answers null there, although the array has
    // three elements and 1 would be a valid position.
    EXPECT_EQ(f.Label1.find(1), nullptr);
    std::vector<int> order;
    for (Label* l : f.Label1.all())
        order.push_back(l->index());
    EXPECT_EQ(order, (std::vector<int>{7, 0, 12}));
    // Three array elements, Label2 and two menu items. The whole array registers before the next
    // member, so Label2 is at 3, after element 12, though its row comes before that one.
    ASSERT_EQ(f.controls().size(), 6u);
    EXPECT_EQ(f.controls()[0], &f.Label1(7));
    EXPECT_EQ(f.find("Label1", 12), &f.Label1(12));
    EXPECT_EQ(f.controls()[3], &f.Label2);
}

TEST(Forms, AMenuItemStartsCheckedAsItsRowSaysAndIsSoAgainAtTheNextLoad) {
    ScriptedDesktop desk;
    FormA f(desk);
    f.show();
    EXPECT_TRUE(f.mnuon.checked());
    EXPECT_FALSE(f.mnuoff.checked());
    // With both marks flipped, the next load has to set one and clear the other; a load that only
    // set marks would leave mnuoff checked.
    f.mnuon.setChecked(false);
    f.mnuoff.setChecked(true);
    f.close();
    f.show();
    EXPECT_TRUE(f.mnuon.checked());
    EXPECT_FALSE(f.mnuoff.checked());
}
