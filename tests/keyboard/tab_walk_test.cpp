/*
 * Opens windows in chosen states, sends key presses and compares the focus with a hand-written
 * list of controls. Each row of the first table has a function that opens a window, brings it into
 * its state and returns the expected order; the walk goes once round that order with Tab and once
 * back with Shift+Tab, and the windows are closed before the next row. The second table sends
 * short key sequences to one multi-line box and checks its text and where the focus ends. Focus is
 * compared by control name, so names within one order have to differ for a mistake to show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "tests/keyboard/program_windows.h"

namespace {

using forms::Control;
using forms::Window;

struct Order {
    Window* window;
    std::vector<Control*> controls;  // the Tab order
    Control* start;                  // where the focus is before the first Tab
};

// The words "class TabWalk" inside the signature also declare the class, which is defined only
// below.
struct Walk {
    const char* name;
    std::function<Order(class TabWalk&)> open;
};

// The using lines make these members public because the table's functions call them through a
// TabWalk&. The test body's class derives from TabWalk, and C++ gives a derived class no access to
// protected members through a reference to its base.
class TabWalk : public ProgramWindows {
  public:
    using ProgramWindows::board;
    using ProgramWindows::card;
    using ProgramWindows::closeAll;
    using ProgramWindows::entry;
    using ProgramWindows::launcher;
    using ProgramWindows::results1;
    using ProgramWindows::results2;

  protected:
    // Tab through the whole window and round to the start, then Shift+Tab all the way back,
    // checking the focus at every step.
    void walk(const Order& order) {
        const std::size_t n = order.controls.size();
        std::vector<std::string> names;
        for (const Control* c : order.controls)
            names.push_back(controlName(*c));
        std::size_t at = 0;
        while (at < n && order.controls[at] != order.start)
            ++at;
        // The search leaves at equal to n when the start is missing. An empty order fails here
        // too, so the remainders below never divide by zero.
        ASSERT_LT(at, n) << "the start is not in the order";
        ASSERT_EQ(focusName(*order.window), names[at]) << "before the first Tab";
        const std::size_t first = at;
        for (std::size_t step = 1; step <= n; ++step) {
            key(Qt::Key_Tab);
            // With n = 3 and the start at 1 the expected places are 2, 0, 1: every control once,
            // the start last.
            at = (at + 1) % n;
            ASSERT_EQ(focusName(*order.window), names[at]) << "Tab " << step;
        }
        ASSERT_EQ(at, first);
        for (std::size_t step = 1; step <= n; ++step) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            // n is added first because at is unsigned: from place 0 of 11, (0 + 11 - 1) % 11 gives
            // 10, where a plain 0 - 1 would wrap to a huge number.
            at = (at + n - 1) % n;
            ASSERT_EQ(focusName(*order.window), names[at]) << "Shift+Tab " << step;
        }
        // Tab moved on from every box; it typed nothing into any.
        for (Control* c : order.window->controls()) {
            auto* box = dynamic_cast<forms::TextBox*>(c);
            if (box) {
                // This holds only if the row's setup leaves each text box empty, since the check
                // is for no text and not for unchanged text.
                EXPECT_EQ(box->text(), "") << controlName(*c);
            }
        }
    }
};

std::vector<Control*> boardSlots(vornak::Form2& b) {
    std::vector<Control*> order;
    for (int i = 0; i <= 32; ++i)
        order.push_back(&b.Label1(i));
    return order;
}

// A template, because the two results windows are separate types with the same accessors. The
// numbers are the bouts' own, not places in the window: the second window is asked for 6 to 11,
// which gives 6 x 7 = 42 controls.
template <class Sheet>
std::vector<Control*> resultsBouts(Sheet& w, int from, int to) {
    std::vector<Control*> order;
    for (int i = from; i <= to; ++i)
        for (Control* c :
             std::initializer_list<Control*>{&w.match(i), &w.champ(i), &w.winner(i), &w.result(i),
                                             &w.loser(i), &w.champ2(i), &w.comment(i)})
            order.push_back(c);
    return order;
}

std::vector<Control*> resultsFirst(zelbrin::Form1& w) {
    std::vector<Control*> order{&w.hiduke, &w.dantai, &w.taikai, &w.kaijo, &w.kansyu};
    for (Control* c : resultsBouts(w, 0, 5))
        order.push_back(c);
    return order;
}

std::vector<Control*> cardOrder(zelbrin::Form3& w) {
    std::vector<Control*> order{&w.hiduke, &w.dantai, &w.taikai, &w.kaijo};
    for (int i = 0; i < 12; ++i)
        for (Control* c : std::initializer_list<Control*>{&w.match(i), &w.champ(i), &w.winner(i),
                                                          &w.loser(i), &w.champ2(i)})
            order.push_back(c);
    return order;
}

std::vector<Control*> plus(std::vector<Control*> order, std::initializer_list<Control*> more) {
    order.insert(order.end(), more);
    return order;
}

// One row per window as the person meets it, and the board and the sheets again with the
// controls that come and go shown.
TEST_F(TabWalk, TabAndShiftTabFollowEachWindowsOrder) {
    const Walk walks[] = {
        {"entry window",
         [](TabWalk& t) {
             vornak::Form1& w = t.entry();
             return Order{&w,
                          {&w.Text2, &w.Text1, &w.Command1, &w.List1, &w.Command3, &w.Command5,
                           &w.Command2, &w.Command6, &w.List3, &w.Command4, &w.Command7},
                          &w.Text2};
         }},
        {"board",
         [](TabWalk& t) {
             vornak::Form2& b = t.board();
             return Order{&b, boardSlots(b), &b.Label1(0)};
         }},
        {"board with the rename box",
         [](TabWalk& t) {
             vornak::Form2& b = t.board();
             b.mnumember.click();
             return Order{&b, plus(boardSlots(b), {&b.Text1}), &b.Label1(0)};
         }},
        {"board with the delete list",
         [](TabWalk& t) {
             vornak::Form2& b = t.board();
             b.mnudel.click();
             // The slots take places 0 to 32, so File1 is at 33 and Command1 at 34. The focus has
             // to be in File1 after the click; the first Tab then goes to Command1 and the second
             // wraps to Label1(0).
             return Order{&b, plus(boardSlots(b), {&b.File1, &b.Command1}), &b.File1};
         }},
        {"board with the rename box and the load list",
         [](TabWalk& t) {
             vornak::Form2& b = t.board();
             b.mnumember.click();
             b.mnuload.click();
             return Order{&b, plus(boardSlots(b), {&b.Text1, &b.File1}), &b.File1};
         }},
        {"launcher",
         [](TabWalk& t) {
             zelbrin::Form4& w = t.launcher();
             return Order{&w, {&w.Command2, &w.Command1, &w.Command3}, &w.Command2};
         }},
        {"first results window",
         [](TabWalk& t) {
             zelbrin::Form1& w = t.results1();
             return Order{&w, resultsFirst(w), &w.hiduke};
         }},
        {"first results window with the picture name and both list buttons",
         [](TabWalk& t) {
             zelbrin::Form1& w = t.results1();
             w.mnupic.click();
             w.mnuload.click();
             w.mnudel.click();
             return Order{&w,
                          plus(resultsFirst(w), {&w.haikei, &w.File1, &w.Command1, &w.Command2}),
                          &w.File1};
         }},
        {"second results window",
         [](TabWalk& t) {
             zelbrin::Form2& w = t.results2();
             return Order{&w, resultsBouts(w, 6, 11), &w.match(6)};
         }},
        {"card window",
         [](TabWalk& t) {
             zelbrin::Form3& w = t.card();
             return Order{&w, cardOrder(w), &w.hiduke};
         }},
        {"card window with the load list",
         [](TabWalk& t) {
             zelbrin::Form3& w = t.card();
             w.mnuload.click();
             return Order{&w, plus(cardOrder(w), {&w.File1, &w.Command1}), &w.File1};
         }},
    };
    writeBytes("%Cup.txt", "");
    writeBytes("#1ABC.txt", "");
    writeBytes("$1ABC.txt", "");
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        const Order order = w.open(*this);
        // A failed ASSERT returns from walk() alone, so the window is still closed and the
        // remaining rows still run.
        walk(order);
        closeAll();
    }
}

}  // namespace

struct BoxKeys {
    const char* name;
    std::string before;  // the box's text as the program set it
    std::function<void()> keys;
    std::string text;   // the box's text after the keys
    const char* focus;  // where the focus is then
};

// A bout's name box takes more than one line; Tab still only moves the focus.
TEST_F(TabWalk, TabLeavesAMultiLineBoxAndTypesNothingIntoIt) {
    // focused() is called when the keys run, not when the table is built, so the letters go to the
    // box that has the focus then.
    auto typed = [](const char* text) { return [text] { QTest::keyClicks(focused(), text); }; };
    auto then = [](std::function<void()> a, std::function<void()> b) {
        return [a, b] {
            a();
            b();
        };
    };
    auto press = [](int k, Qt::KeyboardModifiers m = {}) { return [k, m] { key(k, m); }; };
    // In the window's order match(0) stands between kansyu and champ(0), which gives the two
    // neighbours expected here. Ctrl+Tab must neither move the focus nor type, and one Enter is
    // expected as the two characters CR LF.
    const BoxKeys cases[] = {
        {"Tab", "", press(Qt::Key_Tab), "", "champ(0)"},
        {"Shift+Tab", "", press(Qt::Key_Backtab, Qt::ShiftModifier), "", "kansyu"},
        {"Ctrl+Tab", "", press(Qt::Key_Tab, Qt::ControlModifier), "", "match(0)"},
        {"Tab after letters", "", then(typed("ab"), press(Qt::Key_Tab)), "ab", "champ(0)"},
        {"Enter between letters", "", then(typed("a"), then(press(Qt::Key_Return), typed("b"))),
         "a\r\nb", "match(0)"},
        {"Tab over a text that holds a tab", "a\tb", press(Qt::Key_Tab), "a\tb", "champ(0)"},
    };
    for (const BoxKeys& c : cases) {
        SCOPED_TRACE(c.name);
        zelbrin::Form1& w = results1();
        w.match(0).setText(c.before);
        widgetFor(w.match(0))->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focusName(w), "match(0)");
        c.keys();
        EXPECT_EQ(w.match(0).text(), c.text);
        EXPECT_EQ(focusName(w), c.focus);
        closeAll();
    }
}
