/*
 * Checks that a closed window whose widgets the desktop builds ahead of time opens like one built
 * on demand. The fixture makes a form and leaves it closed; waitPrepared runs the event loop until
 * the desktop has it ready, and showAndWait opens it. Counters for Load and for listener calls
 * show whether anything of the window ran too early. Comparisons use a second form, opened cold on
 * the same desktop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <memory>
#include <set>

#include "tests/common/qt/bound_form.h"
#include "tests/support/kept_ready.h"
#include "tests/support/shown_widgets.h"

using namespace forms;

namespace {

// Hears everything a window tells the recovery store.
class HeardWindow : public WindowListener {
  public:
    // One counter serves the five calls, because the test only asks whether any of them came.
    void windowOpened(Window&) override { ++heard; }
    void windowChanged(Window&) override { ++heard; }
    void windowSettled(Window&) override { ++heard; }
    void windowClosed(Window&) override { ++heard; }
    void windowGone(Window&) override { ++heard; }
    int heard = 0;
};

// The windows' own top-level widgets, their menus left out.
std::set<QWidget*> topLevels() {
    std::set<QWidget*> windows;
    // topLevelWidgets also lists hidden windows, so a window built ahead but not yet shown is
    // counted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            windows.insert(w);
    return windows;
}

// A maximised FormQ made and left closed, which the desktop keeps ready with no call, and one
// opened at once, side by side on the same desktop.
class Prepared : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        // Takes the place of the base fixture's form. The Load handler and the listener are set
        // before the event loop runs, so a call made during the building would be counted.
        form = std::make_unique<FormQ>(*desktop, picture, FormQ::Options{.maximised = true});
        form->Load = [this] { ++loads; };
        form->setListener(&heard);
    }
    void TearDown() override {
        // Built on *desktop, so it goes before the base fixture takes its own things down.
        cold.reset();
        Bound::TearDown();
    }
    void waitPrepared() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return keptReady(*form); }));
    }
    void showAndWait(FormQ& f) {
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(f)));
        // Being exposed is not enough for the comparisons, which need a window that has its size.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop->windowWidget(f)->size().isEmpty(); }));
    }
    // A FormQ opened the usual way, for comparison.
    FormQ& openCold() {
        // Shown straight after it is made, with no wait in between that would let the desktop
        // prepare it.
        cold = std::make_unique<FormQ>(*desktop, picture, FormQ::Options{.maximised = true});
        showAndWait(*cold);
        return *cold;
    }
    QImage grab(const FormQ& f) const {
        return desktop->clientArea(f)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    std::string shown(const FormQ& f) const { return shownWidgets(*desktop, f); }

    HeardWindow heard;
    int loads = 0;
    std::unique_ptr<FormQ> cold;
};

}  // namespace

TEST_F(Prepared, IsBuiltOnceNothingHappensAndNothingOfTheWindowRuns) {
    const std::set<QWidget*> before = topLevels();
    waitPrepared();
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(heard.heard, 0) << "the recovery store hears nothing";
    EXPECT_TRUE(form->events.empty());
    const std::set<QWidget*> ready = topLevels();
    // Exactly one more window: the hidden one built for the form.
    EXPECT_EQ(ready.size(), before.size() + 1);

    // Counted after the building and before the opening. Together with the equal sets of windows
    // below, an equal count afterwards shows the opening made no widgets and swapped none of the
    // windows.
    const qsizetype widgets = QApplication::allWidgets().size();
    showAndWait(*form);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets) << "nothing is built as it opens";
    EXPECT_EQ(topLevels(), ready) << "the opening takes the widgets built ahead";
    EXPECT_EQ(ready.count(desktop->windowWidget(*form)), 1u);
}

// Everything the person meets, the picture included, is what a window opened without being
// kept ready shows.
TEST_F(Prepared, OpensAsAWindowOpenedWithoutBeingKeptReady) {
    waitPrepared();
    showAndWait(*form);
    FormQ& other = openCold();
    EXPECT_EQ(shown(*form), shown(other));
    EXPECT_EQ(grab(*form), grab(other));
}

// Used once: after a close the next one is built anew, and carries nothing of the last one.
TEST_F(Prepared, OpensAfreshAfterItWasUsedAndClosed) {
    waitPrepared();
    showAndWait(*form);
    // A QPointer turns null when its widget is deleted, which is how the test later learns that
    // the used window is really gone.
    QPointer<QWidget> used = desktop->windowWidget(*form);
    QTest::keyClicks(desktop->widgetFor(form->Text1), "typed");
    QTest::keyClicks(desktop->widgetFor(form->Text2), "more");
    ASSERT_EQ(form->Text1.text(), "typed");
    // Ctrl+0 takes the window from its fitted size to scale 1.0, which gives the used window one
    // more state that must not reach the next one.
    QTest::keyClick(used, Qt::Key_0, Qt::ControlModifier);
    ASSERT_EQ(desktop->twipsOf(*form).scale, 1.0) << "at the actual size";
    form->close();
    waitPrepared();
    // Runs the deletions still waiting, as the old window may outlive the close until then.
    flushDeletes();
    EXPECT_TRUE(used.isNull());

    showAndWait(*form);
    // One Load for each of the two openings; preparing the second window added none.
    EXPECT_EQ(loads, 2);
    auto* text1 = qobject_cast<QLineEdit*>(desktop->widgetFor(form->Text1));
    auto* text2 = qobject_cast<QPlainTextEdit*>(desktop->widgetFor(form->Text2));
    ASSERT_NE(text1, nullptr);
    ASSERT_NE(text2, nullptr);
    EXPECT_EQ(form->Text1.text(), "");
    EXPECT_EQ(text1->text(), "");
    // Empty text alone could come from old boxes that were cleared. Having nothing to undo shows
    // that no typing ever took place in these.
    EXPECT_FALSE(text1->isUndoAvailable());
    EXPECT_FALSE(text2->document()->isUndoAvailable());
    FormQ& other = openCold();
    EXPECT_EQ(shown(*form), shown(other)) << "fitted again, the focus where it starts";
}

TEST_F(Prepared, AWindowDestroyedWhileReadyTakesItsWidgetsAlong) {
    const std::set<QWidget*> before = topLevels();
    waitPrepared();
    // The form goes without ever having been opened. The set of windows must then equal the one
    // taken before the preparing, so no hidden window is left over.
    form.reset();
    flushDeletes();
    EXPECT_EQ(topLevels(), before);
}

TEST_F(Prepared, AnOpeningBeforeTheWorkIsDoneBuildsTheWindowThen) {
    // No waitPrepared first, so the opening has to manage without finished widgets, and Load still
    // runs once.
    showAndWait(*form);
    EXPECT_EQ(loads, 1);
    FormQ& other = openCold();
    EXPECT_EQ(shown(*form), shown(other));
}
