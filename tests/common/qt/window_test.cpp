/*
 * Checks that a form model and the Qt window shown for it stay in step, in both directions. A test
 * changes one side, through form or top(), and reads the result on the other; the model counts in
 * twips, 15 to a pixel here, and the widgets in pixels. Once the model is closed or destroyed the
 * window is hidden, but its widgets go with the deferred deletes, so the tests watch them through
 * a QPointer and call flushDeletes() before they expect null.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "common/qt/label_binding.h"
#include "tests/common/qt/bound_form.h"
#include "tests/support/drawn_text.h"

using namespace forms;

namespace {

class WindowBinding : public Bound {
  protected:
    QSize freeScreen() const {
        return QGuiApplication::primaryScreen()->availableGeometry().size();
    }
    // Runs the event loop until the condition holds, for at most two seconds.
    bool waitFor(const std::function<bool()>& condition) {
        // A timeout comes back as false, so callers wrap the wait in ASSERT_TRUE and stop there
        // instead of testing a state that was not reached.
        return QTest::qWaitFor(condition, 2000);
    }
};

}  // namespace

TEST_F(WindowBinding, OuterFrameSitsWhereTheModelSays) {
    open();
    EXPECT_EQ(top()->frameGeometry(), QRect(100, 100, 600, 500));
    EXPECT_EQ(form->width(), 9000);
    EXPECT_EQ(form->height(), 7500);

    // Twips divided by 15 give the outer frame: 3000 and 1500 put it at (200, 100), 6000 by 4500
    // make it 400 by 300.
    form->move(3000, 1500, 6000, 4500);
    EXPECT_EQ(top()->frameGeometry(), QRect(200, 100, 400, 300));
}

TEST_F(WindowBinding, UserResizeIsWrittenBackAsTheOuterSizeInTwips) {
    open();
    // resize() sets the size inside the window frame while the model keeps the outer one, so the
    // platform's frame is measured first. Without a frame, 700 pixels become 10500 twips.
    const QSize frame = top()->frameGeometry().size() - top()->size();
    top()->resize(700, 420);
    EXPECT_EQ(form->width(), (700 + frame.width()) * 15);
    EXPECT_EQ(form->height(), (420 + frame.height()) * 15);
    form->setCaption("still there");  // a later change of another property keeps the size
    EXPECT_EQ(top()->size(), QSize(700, 420));
}

TEST_F(WindowBinding, MenuBarOnTopClientAreaBelow) {
    open();
    auto* main = dynamic_cast<QMainWindow*>(top());
    ASSERT_NE(main, nullptr);
    const QList<QAction*> bar = main->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), "ファイル");
    ASSERT_NE(bar[0]->menu(), nullptr);
    EXPECT_EQ(bar[0]->menu()->actions(), QList<QAction*>({desktop->actionFor(form->mnuopen),
                                                          desktop->actionFor(form->mnugrid)}));
    // A top-level entry without children is a plain action in the bar, with no empty menu
    // attached.
    EXPECT_EQ(bar[1], desktop->actionFor(form->mnureturn));
    EXPECT_EQ(bar[1]->menu(), nullptr);
    EXPECT_GT(main->menuBar()->height(), 0);
    EXPECT_EQ(client()->mapTo(top(), QPoint(0, 0)), QPoint(0, main->menuBar()->height()));
}

// Every menu caption shows a real glyph for each character, drawn by a face the menu's font
// names, so that no search through the installed fonts runs for it; the menu bar is as tall as
// the toolkit's own bar showing the same captions in its menu face.
TEST_F(WindowBinding, MenuCaptionsShowInRealGlyphsAndTheBarKeepsItsHeight) {
    open();
    QMenuBar* bar = dynamic_cast<QMainWindow*>(top())->menuBar();
    for (QWidget* w :
         {static_cast<QWidget*>(bar), static_cast<QWidget*>(bar->actions()[0]->menu())}) {
        const QStringList named = w->font().families();
        for (QAction* a : w->actions()) {
            // The '&' marks the shortcut letter and is not drawn, so it must not count as a
            // character that needs a glyph.
            const QString caption = a->text().remove('&');
            SCOPED_TRACE(caption.toStdString());
            EXPECT_EQ(charactersWithoutGlyph(caption, w->font()).toStdString(), "");
            for (const QGlyphRun& run : glyphRunsOf(caption, w->font()))
                EXPECT_TRUE(named.contains(run.rawFont().familyName(), Qt::CaseInsensitive))
                    << run.rawFont().familyName().toStdString();
        }
    }
    QMenuBar plain;
    for (QAction* a : bar->actions())
        plain.addAction(a->text());
    // Size hints are compared because the plain bar is not shown and so has no laid-out height.
    EXPECT_EQ(bar->sizeHint().height(), plain.sizeHint().height());
}

TEST_F(WindowBinding, MaximisedWindowWritesTheScreenSizeBackBeforeItsTimerTicks) {
    open({.maximised = true, .timer = true});
    EXPECT_TRUE(top()->isMaximized());
    ASSERT_TRUE(waitFor([&] { return form->events["Timer1.Tick"] > 0; }));
    // In the twips its controls are placed in, which fit the screen.
    EXPECT_EQ(form->widthAtFirstTick,
              desktop->twipsOf(*form).fromX(top()->frameGeometry().width()));
    EXPECT_GE(top()->frameGeometry().width(), freeScreen().width() - 32);
}

TEST_F(WindowBinding, TimerWaitsForTheShowAndStopsWhenDisabled) {
    form = std::make_unique<FormQ>(*desktop, picture, FormQ::Options{.timer = true});
    form->load();  // opened hidden
    QTimer* timer = desktop->timerFor(form->Timer1);
    ASSERT_NE(timer, nullptr);
    QTest::qWait(50);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(form->events["Timer1.Tick"], 0);

    // The handler disables its own timer from inside the tick, so the count must stop at exactly
    // one; the 30 ms wait below gives a stray second tick time to arrive.
    form->Timer1.Tick = [&] {
        ++form->events["Timer1.Tick"];
        form->Timer1.setEnabled(false);
    };
    form->show();
    ASSERT_TRUE(waitFor([&] { return form->events["Timer1.Tick"] > 0; }));
    EXPECT_FALSE(timer->isActive());
    QTest::qWait(30);
    EXPECT_EQ(form->events["Timer1.Tick"], 1);
}

TEST_F(WindowBinding, CloseBoxClosesTheModel) {
    open();
    QPointer<QWidget> widget = top();
    widget->close();
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(form->events["FormQ.Unload"], 1);
    EXPECT_EQ(top(), nullptr);
    flushDeletes();
    EXPECT_TRUE(widget.isNull());
}

TEST_F(WindowBinding, AHandlerMayCloseItsOwnWindowAndTheWindowOpensAfresh) {
    open();
    // The click is still being delivered by a button of the window that closes, so the window may
    // only be hidden here; reading old->isHidden() afterwards needs it alive.
    form->Command1.Click = [&] { form->close(); };
    form->Label1.setCaption("changed");
    QPointer<QWidget> old = top();
    QTest::mouseClick(widget(form->Command1), Qt::LeftButton);
    EXPECT_FALSE(form->isOpen());
    EXPECT_TRUE(old->isHidden());
    flushDeletes();
    EXPECT_TRUE(old.isNull());

    form->show();
    ASSERT_NE(top(), nullptr);
    EXPECT_TRUE(top()->isVisible());
    // The caption "changed" went with the closed window: showing again starts from the design
    // values.
    EXPECT_EQ(widgetAs<qtforms::LabelWidget>(form->Label1)->look().text, "design");
}

TEST_F(WindowBinding, ShowRestoresAMinimisedWindowToItsState) {
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        open({.maximised = maximised});
        top()->showMinimized();
        ASSERT_TRUE(top()->isMinimized());
        // Showing must clear the minimised state alone; a window that was maximised before comes
        // back maximised, not at its normal size.
        form->show();
        EXPECT_FALSE(top()->isMinimized());
        EXPECT_EQ(top()->isMaximized(), maximised);
    }
}

TEST_F(WindowBinding, HidingTheModelHidesTheWindow) {
    open();
    form->hide();
    EXPECT_TRUE(top()->isHidden());
    form->show();
    EXPECT_TRUE(top()->isVisible());
}

TEST_F(WindowBinding, AModelDestroyedWhileOpenLeavesNothingBehind) {
    open();
    QPointer<QWidget> widget = top();
    // The local variable widget hides the fixture's function of that name, hence this->.
    QPointer<QWidget> text = this->widget(form->Text1);
    form.reset();
    EXPECT_TRUE(widget->isHidden());
    // Whatever reaches the old widgets now goes nowhere.
    QTest::keyClicks(text, "x");
    flushDeletes();
    EXPECT_TRUE(widget.isNull());
}
