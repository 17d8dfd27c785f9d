/*
 * Checks that what a program changes on the form's models shows in the Qt widgets, and that the
 * widgets send nothing back for it. Most tests change a model and read the widget directly, mostly
 * with no event loop run in between, so the bindings must act at once. The list tests compare rows
 * and selection after inserts, removals and clears, also for a binding made late or one whose
 * control is gone. The long-text tests separate what is shown, which may be shortened, from what
 * the model keeps, which stays whole, even when a person or an assistive tool tries to edit it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <random>

#include "common/qt/button_binding.h"
#include "common/qt/convert.h"
#include "common/qt/label_binding.h"
#include "common/qt/list_bindings.h"
#include "tests/common/qt/bound_form.h"
#include "tests/support/list_rows.h"

using namespace forms;
using qtforms::FaceButton;
using qtforms::LabelWidget;

namespace {

// A step in a table: change acts on the model, and check then reads the widgets. Steps share one
// form and build on what earlier ones left.
struct Row {
    const char* name;
    std::function<void()> change;
    std::function<void()> check;
};

class ProgramChange : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        open();
        // Out of the text boxes, so that hiding one moves no focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(top()));
        widget(form->List1)->setFocus();
        // Opening and focusing may have raised events of their own. Cleared here, the map holds
        // only what a test's changes cause.
        form->events.clear();
    }
    void run(const std::vector<Row>& table) {
        for (const Row& row : table) {
            SCOPED_TRACE(row.name);
            row.change();
            row.check();
        }
    }
    QAction* action(const MenuItem& m) const { return desktop->actionFor(m); }
    // isHidden tells whether the widget itself was hidden, whatever the state of the windows
    // around it.
    bool shown(const Control& c) const { return !widget(c)->isHidden(); }
};

}  // namespace

TEST_F(ProgramChange, ShowsInTheWidget) {
    auto label = [&] { return widgetAs<LabelWidget>(form->Label1); };
    auto list = [&] { return widgetAs<QListView>(form->List1); };
    // The event counts compared after the table follow from its steps: Text2 is given three texts
    // and must raise Change three times, Check1 two values and Click twice. A widget signal that
    // came back to the model would raise a count. A step added here may need its events added
    // there.
    run({
        {"label caption and colours",
         [&] {
             form->Label1.setCaption("選手");
             // Blue is the high byte of a model colour, so 0x00FF0000 must arrive as QColor(0, 0,
             // 255).
             form->Label1.setBackColour(0x00FF0000);
             form->Label1.setForeColour(kSystemWindowBackground);
         },
         [&] {
             EXPECT_EQ(label()->look().text, "選手");
             EXPECT_EQ(label()->look().back, QColor(0, 0, 255));
             EXPECT_EQ(label()->look().fore, QColor(255, 255, 255));
         }},
        {"single-line text", [&] { form->Text1.setText("大会"); },
         [&] { EXPECT_EQ(widgetAs<QLineEdit>(form->Text1)->text(), "大会"); }},
        {"multi-line text loses its CR", [&] { form->Text2.setText("一\r\n二\r\n"); },
         [&] { EXPECT_EQ(widgetAs<QPlainTextEdit>(form->Text2)->toPlainText(), "一\n二\n"); }},
        {"multi-line text taller than its box shows no scroll bars",
         [&] { form->Text2.setText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9"); },
         [&] {
             auto* box = widgetAs<QPlainTextEdit>(form->Text2);
             // Lets waiting events run before the scroll range is read. A maximum above 0 proves
             // that the nine lines overflow, so the missing bars are not merely unneeded.
             QApplication::processEvents();
             EXPECT_GT(box->verticalScrollBar()->maximum(), 0);  // it does not all fit
             EXPECT_FALSE(box->verticalScrollBar()->isVisible());
             EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
         }},
        {"a program's bare LF is not rewritten by the widget", [&] { form->Text2.setText("x\ny"); },
         [&] {
             // The model must still hold the lone LF. Text read back from the widget and stored
             // could have had its line ends changed.
             EXPECT_EQ(form->Text2.text(), "x\ny");
             EXPECT_EQ(widgetAs<QPlainTextEdit>(form->Text2)->toPlainText(), "x\ny");
         }},
        {"list rows and selection",
         [&] {
             form->List1.addItem("b");
             form->List1.addItem("c");
             // The list goes from b, c to a, b, c. Row 2, c, is selected, then row 1, b, is
             // removed: c moves up and the selection follows it from 2 to 1. Only setListIndex
             // raises Click here, as the single List1.Click in the final count shows.
             ASSERT_TRUE(form->List1.insertItem("a", 0));
             ASSERT_TRUE(form->List1.setListIndex(2));
             ASSERT_TRUE(form->List1.removeItem(1));
         },
         [&] {
             EXPECT_EQ(shownTexts(list()), QStringList({"a", "c"}));
             EXPECT_EQ(list()->currentIndex().row(), 1);
             EXPECT_EQ(shownRow(list()), 1);
         }},
        {"removing the selected row leaves nothing selected",
         [&] { ASSERT_TRUE(form->List1.removeItem(1)); },
         [&] {
             EXPECT_EQ(shownTexts(list()), QStringList({"a"}));
             EXPECT_EQ(shownRow(list()), -1);
         }},
        {"same names in a row", [&] { ASSERT_TRUE(form->List1.insertItem("a", 1)); },
         [&] {
             // The new row equals its neighbour, so an update that matched rows by their text
             // alone could miss it.
             EXPECT_EQ(shownTexts(list()), QStringList({"a", "a"}));
         }},
        {"check box greyed", [&] { form->Check1.setValue(2); },
         [&] { EXPECT_EQ(widgetAs<QCheckBox>(form->Check1)->checkState(), Qt::PartiallyChecked); }},
        {"check box checked", [&] { form->Check1.setValue(1); },
         [&] {
             const auto* box = widgetAs<QCheckBox>(form->Check1);
             EXPECT_EQ(box->checkState(), Qt::Checked);
             // Qt turns the third state on when a box is set partly checked, as the step before
             // did. Left on, it would let a person's clicks reach the grey state.
             EXPECT_FALSE(box->isTristate());
         }},
        {"button caption and face",
         [&] {
             form->Command1.setCaption("削除");
             form->Command1.setBackColour(kSystemButtonFace);
         },
         [&] {
             const auto* button = widgetAs<FaceButton>(form->Command1);
             EXPECT_EQ(button->text(), "削除");
             EXPECT_EQ(button->face(), qtforms::qColour(kSystemButtonFace));
         }},
        {"hidden, and shown again",
         [&] {
             form->Text1.hide();
             form->List1.hide();
             form->List1.show();
         },
         [&] {
             EXPECT_FALSE(shown(form->Text1));
             // Hidden and shown within one step, so the last call has to win.
             EXPECT_TRUE(shown(form->List1));
         }},
        {"moved, in pixels", [&] { form->Text1.move(300, 450, 3000, 600); },
         [&] { EXPECT_EQ(widget(form->Text1)->geometry(), QRect(20, 30, 200, 40)); }},
        {"menu item checked, disabled, renamed",
         [&] {
             form->mnugrid.setChecked(true);
             form->mnuopen.setEnabled(false);
             form->mnureturn.setCaption("閉じる");
         },
         [&] {
             EXPECT_TRUE(action(form->mnugrid)->isChecked());
             EXPECT_FALSE(action(form->mnuopen)->isEnabled());
             EXPECT_EQ(action(form->mnureturn)->text(), "閉じる");
         }},
        {"menu item unchecked shows no mark", [&] { form->mnugrid.setChecked(false); },
         [&] {
             EXPECT_FALSE(action(form->mnugrid)->isChecked());
             // The item was checked earlier in the table. It must stop being checkable as well,
             // since a style may mark a checkable item even while it is unchecked.
             EXPECT_FALSE(action(form->mnugrid)->isCheckable());
         }},
        {"timer interval", [&] { form->Timer1.setInterval(40); },
         [&] { EXPECT_EQ(desktop->timerFor(form->Timer1)->interval(), 40); }},
        {"window caption", [&] { form->setCaption("大会名"); },
         [&] { EXPECT_EQ(top()->windowTitle(), "大会名"); }},
    });
    // Only the models' own events ran: nothing came back from the widgets' signals.
    EXPECT_EQ(form->events, (std::map<std::string, int>{{"Check1.Click", 2},
                                                        {"Label1.Change", 1},
                                                        {"List1.Click", 1},
                                                        {"Text1.Change", 1},
                                                        {"Text2.Change", 3}}));
}

TEST_F(ProgramChange, FileListShowsTheMatchingNames) {
    // Written in reverse order of name, so the sorted rows expected below cannot come from the
    // order of creation.
    writeBytes("%b.txt", "");
    writeBytes("%a.txt", "");
    writeBytes("other.txt", "");
    // Set once the files exist, so that its listing can find them; other.txt lacks the leading %
    // and stays out.
    form->File1.setPattern("%*.txt");
    EXPECT_EQ(shownTexts(widgetAs<QListView>(form->File1)), QStringList({"%a.txt", "%b.txt"}));
}

TEST_F(ProgramChange, AutoSizedLabelFollowsItsTextAndKeepsItsCorner) {
    const QRect empty = widget(form->Label2)->geometry();
    // The layout's 3000 twips are 200 pixels and its width of 195 is 13.
    EXPECT_EQ(empty, QRect(200, 10, 13, 23));  // the layout's size while it is empty
    form->Label2.setCaption("第十回記念大会");
    const QRect wide = widget(form->Label2)->geometry();
    EXPECT_EQ(wide.topLeft(), QPoint(200, 10));
    EXPECT_GT(wide.width(), empty.width() + 50);
    // The width worked out for the caption is also written to the model, in twips, so a program
    // that reads it gets what the window shows.
    EXPECT_EQ(form->Label2.width(), desktop->twipsOf(*form).fromX(wide.width()));
    EXPECT_EQ(form->Label2.left(), 3000);
    // With no text left the label returns to the layout's size of 13 by 23, instead of shrinking
    // to nothing.
    form->Label2.setCaption("");
    EXPECT_EQ(widget(form->Label2)->geometry(), empty);
    EXPECT_EQ(form->Label2.width(), 195);
}

// A long run of every kind of change the program makes to a list, names repeating: after
// each one the widget shows the model's items and selection.
TEST_F(ProgramChange, ListRowsFollowEveryChange) {
    auto* list = widgetAs<QListView>(form->List1);
    // The fixed seed makes the run repeatable: the standard prescribes the numbers mt19937 yields,
    // so a failing step number means the same list each time.
    std::mt19937 pick(5);
    // Gives 0 to n - 1. n must be above 0, so callers add 1 to a count that may be 0 or test it
    // first.
    auto below = [&](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 400; ++step) {
        ListBox& m = form->List1;
        // Only three names, a to c, so equal rows, also next to each other, come up often.
        const std::string name(1, static_cast<char>('a' + below(3)));
        switch (below(7)) {
            case 0:
                m.addItem(name);
                break;
            case 1:
                // Adds several rows in one call, the first and last of them equal.
                m.addItems({name, "x", name});
                break;
            case 2:
                // The position may equal the count, which puts the row at the end.
                static_cast<void>(m.insertItem(name, below(m.count() + 1)));
                break;
            case 3:
            // Two of the seven choices remove a row, which holds back the growth from the two that
            // add and the one that inserts.
            case 4:
                if (m.count() > 0)
                    static_cast<void>(m.removeItem(below(m.count())));
                break;
            case 5:
                // Ranges from -1, which selects nothing, to the last row. In an empty list it can
                // only be -1.
                static_cast<void>(m.setListIndex(below(m.count() + 1) - 1));
                break;
            default:
                // About one in 56 steps clears the list, so it has time to grow in between.
                if (below(8) == 0)
                    m.clear();
                break;
        }
        QStringList want;
        for (const std::string& item : m.items())
            want << QString::fromStdString(item);
        // Stops at the first step that differs, since later differences would only follow from it.
        ASSERT_EQ(shownTexts(list), want) << "step " << step;
        ASSERT_EQ(shownRow(list), m.listIndex()) << "step " << step;
    }
}

// A list bound after its items were set shows them, whether its binding listens (a window built
// later) or only paints (a picture of the window); from there on it shows every change.
TEST_F(ProgramChange, AListBoundAfterItsChangesShowsWhatItHolds) {
    for (const bool listens : {true, false}) {
        SCOPED_TRACE(listens ? "listens" : "paints");
        // This list belongs to no form, so no binding exists for it until the test makes one.
        ListBox model(nullptr, placedRow(Kind::ListBox, "List9", 0, 0, 1500, 1500));
        model.addItems({"a", "b", "c"});
        ASSERT_TRUE(model.setListIndex(2));
        {
            // Parent of the binding's widget. It is declared first so that it outlives the
            // binding, and the inner scope ends both while the model lives on.
            QWidget area;
            // Built when the model already has rows and a selection, so no earlier change could
            // have told it of them.
            qtforms::ListBoxBinding binding(model, desktop->twipsOf(*form), &area);
            if (listens)
                binding.attach();
            else
                binding.refresh();
            const auto* list = qobject_cast<QListView*>(binding.widget());
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(shownTexts(list), QStringList({"a", "b", "c"}));
            EXPECT_EQ(shownRow(list), 2);

            model.addItems({"d", "e"});
            // From a, b, c, d, e the first row goes, and the selected c moves from 2 to 1.
            ASSERT_TRUE(model.removeItem(0));
            // A binding that only paints is not told of changes and has to be asked again.
            if (!listens)
                binding.refresh();
            EXPECT_EQ(shownTexts(list), QStringList({"b", "c", "d", "e"}));
            EXPECT_EQ(shownRow(list), 1);
        }
        // Its binding gone, the list changes as before and nothing hears it.
        model.addItem("f");
        model.clear();
        EXPECT_EQ(model.count(), 0);
    }
}

// The rows read the control's items when painted; once the window and its controls are gone,
// the widget waiting to be deleted shows no rows instead of reading freed items.
TEST_F(ProgramChange, ListLeftBehindByItsControlShowsNoRows) {
    form->List1.addItems({"a", "b"});
    // A QPointer, because the test must tell a widget still waiting for its deletion from one
    // already gone.
    QPointer<QListView> list = widgetAs<QListView>(form->List1);
    // No flushDeletes follows on purpose: the widget has to survive its control for the checks to
    // mean anything.
    form.reset();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->model()->rowCount(), 0);
    // grab makes the list paint, the moment at which rows would be read from the control.
    EXPECT_FALSE(list->grab().isNull());
}

// However long a text, a list row, a label and the title bar show its first characters, so
// that measuring and painting it stays bounded; the model keeps the whole text.
TEST_F(ProgramChange, LongTextsShowTheirStartAndTheModelKeepsThemWhole) {
    const int shown = qtforms::kShownCharacters;
    // Each character here takes three bytes in UTF-8, so a limit counted in bytes would cut this
    // text at a third of its length.
    std::string exact;
    for (int i = 0; i < shown; ++i)
        exact += "選";
    // Exactly the limit and then 10 Mi more characters: this text must be cut, while exact alone
    // must not.
    const std::string huge = exact + std::string(10u << 20, 'x');
    const QString start = QString::fromStdString(exact);
    // The ellipsis comes on top of the shown characters, so a cut text is one character longer
    // than the limit.
    const QString cut = start + QChar(0x2026);

    form->List1.addItem(exact);
    form->List1.addItem(huge);
    form->Label1.setCaption(huge);
    form->setCaption(huge);
    EXPECT_EQ(shownTexts(widgetAs<QListView>(form->List1)), QStringList({start, cut}));
    EXPECT_EQ(form->List1.item(1), huge);
    EXPECT_EQ(widgetAs<LabelWidget>(form->Label1)->look().text, cut);
    EXPECT_EQ(form->Label1.caption(), huge);
    EXPECT_EQ(top()->windowTitle(), cut);

    // Rows are still told apart by the whole text.
    ASSERT_TRUE(form->List1.insertItem(exact + "y", 1));
    // The rows are now exact, exact + "y" and huge. The last two look the same on screen and
    // differ only in the model.
    EXPECT_EQ(shownTexts(widgetAs<QListView>(form->List1)), QStringList({start, cut, cut}));
    // Removes huge, not its look-alike; the text of row 1 read below proves which one stayed.
    ASSERT_TRUE(form->List1.removeItem(2));
    EXPECT_EQ(shownTexts(widgetAs<QListView>(form->List1)), QStringList({start, cut}));
    EXPECT_EQ(form->List1.item(1), exact + "y");
}

namespace {

// Joins whole strings because std::string's own repeating constructor takes a single byte, too
// little for a character of three.
std::string repeated(const std::string& s, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += s;
    return all;
}

}  // namespace

// A box shows whole every text the program gives it up to 64 Ki characters, and the person
// edits it there. A longer one shows its start, read-only, so that nothing shortened ever
// reaches the model; the model keeps it whole.
TEST_F(ProgramChange, LongTextsInBoxesAreNeverCut) {
    constexpr int kWhole = 64 << 10;
    // The first length lies above 32767, QLineEdit's default limit, which would cut it. The third
    // has 65536 characters in 196608 bytes, so the limit must count characters. 65537 is the first
    // length to be shortened.
    const struct {
        const char* name;
        std::string text;
        bool shortened;
    } texts[] = {
        {"over 32767", std::string(40000, 'x'), false},
        {"64 Ki characters", std::string(kWhole, 'x'), false},
        {"64 Ki characters of three bytes", repeated("選", kWhole), false},
        {"one character more", std::string(kWhole + 1, 'x'), true},
        {"1 MiB", std::string(1 << 20, 'x'), true},
    };
    for (TextBox* box : {&form->Text1, &form->Text2}) {
        QWidget* w = widget(*box);
        auto shown = [&] {
            if (auto* line = qobject_cast<QLineEdit*>(w))
                return line->text();
            return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
        };
        auto readOnly = [&] {
            if (auto* line = qobject_cast<QLineEdit*>(w))
                return line->isReadOnly();
            return qobject_cast<QPlainTextEdit*>(w)->isReadOnly();
        };
        // The cases reuse one box, so the read-only state has to be set anew with each text.
        for (const auto& t : texts) {
            SCOPED_TRACE(box->name() + ": " + t.name);
            box->setText(t.text);
            EXPECT_EQ(box->text(), t.text);
            EXPECT_EQ(readOnly(), t.shortened);
            if (t.shortened) {
                // The first 65536 characters and the ellipsis, which belongs to the view alone.
                EXPECT_EQ(shown(), QString(kWhole, 'x') + QChar(0x2026));
                if (auto* line = qobject_cast<QLineEdit*>(w)) {
                    EXPECT_EQ(line->cursorPosition(), 0) << "the start is in view";
                }
            } else {
                EXPECT_EQ(shown(), qtforms::qText(t.text));
            }
            // The person's edits, and an assistive tool's.
            w->setFocus();
            // Ctrl+End reaches the end of the whole text in both kinds of box, so Backspace takes
            // its last character.
            QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Backspace);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            // This path goes past the key handling, so refusing keys would not be enough to keep a
            // shortened text unchanged. It comes after the Backspace, so a text of 65536
            // characters is back at 65536 and not above the limit.
            a->editableTextInterface()->insertText(0, "a");
            if (t.shortened) {
                // Had either edit been taken, the model would have received the shortened text and
                // lost the rest.
                EXPECT_EQ(box->text(), t.text);
                EXPECT_EQ(shown(), QString(kWhole, 'x') + QChar(0x2026));
            } else {
                // The a went in at the front and one character left the end. chopped works on the
                // QString because the last character may take three bytes in the model.
                EXPECT_EQ(box->text(), qtforms::utf8("a" + qtforms::qText(t.text).chopped(1)));
            }
        }
        // Follows a shortened text, so the box must become editable again and lose the ellipsis.
        box->setText("短い");
        EXPECT_FALSE(readOnly());
        EXPECT_EQ(shown(), "短い");
    }
}
