#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/qt/qt_desktop.h"
#include "tests/support/temp_dir.h"
#include "zelbrin/results/form4.h"

namespace {

class ResultsOnScreen : public InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        writeBytes("ropt.txt", "8421376,16777215\r\n");
        desktop = std::make_unique<qtforms::QtDesktop>("Zelbrin");
        launcher = std::make_unique<zelbrin::Form4>(*desktop);
        launcher->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(*launcher)));
    }
    void TearDown() override {
        launcher.reset();
        desktop.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InTempDir::TearDown();
    }

    void press(forms::Button& button) {
        auto* widget = qobject_cast<QPushButton*>(desktop->widgetFor(button));
        ASSERT_NE(widget, nullptr) << button.name();
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    void trigger(forms::MenuItem& item) {
        QAction* action = desktop->actionFor(item);
        ASSERT_NE(action, nullptr) << item.name();
        action->trigger();
    }
    static bool gone(const QPointer<QWidget>& top) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return top.isNull();
    }

    zelbrin::Form1& first() { return launcher->results1; }
    zelbrin::Form2& second() { return launcher->results2; }

    std::unique_ptr<qtforms::QtDesktop> desktop;
    std::unique_ptr<zelbrin::Form4> launcher;
};

TEST_F(ResultsOnScreen, TheResultsWindowsOpenTogetherAndCloseTogether) {
    press(launcher->Command2);
    QPointer<QWidget> one = desktop->windowWidget(first());
    QPointer<QWidget> two = desktop->windowWidget(second());
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(two.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(one));
    EXPECT_TRUE(one->isMaximized());
    EXPECT_EQ(one->windowTitle(), "試合結果");
    EXPECT_FALSE(two->isVisible()) << "Form2 opens hidden";

    trigger(first().mnunext);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(two));
    EXPECT_TRUE(two->isMaximized());

    two->close();
    EXPECT_FALSE(first().isOpen());
    EXPECT_FALSE(second().isOpen());
    EXPECT_TRUE(gone(one));
    EXPECT_TRUE(gone(two));
    EXPECT_NE(desktop->windowWidget(*launcher), nullptr) << "the launcher stays";

    press(launcher->Command2);
    one = desktop->windowWidget(first());
    trigger(first().mnuback);
    EXPECT_TRUE(gone(one));
    EXPECT_TRUE(desktop->windowWidget(*launcher)->isVisible());

    press(launcher->Command2);
    one = desktop->windowWidget(first());
    const QPointer<QWidget> start = desktop->windowWidget(*launcher);
    press(launcher->Command3);
    EXPECT_TRUE(gone(one));
    EXPECT_TRUE(gone(start));
}

TEST_F(ResultsOnScreen, TheLaunchersCloseBoxClosesTheResultsWindows) {
    press(launcher->Command2);
    trigger(first().mnunext);
    const QPointer<QWidget> one = desktop->windowWidget(first());
    const QPointer<QWidget> two = desktop->windowWidget(second());
    const QPointer<QWidget> start = desktop->windowWidget(*launcher);
    start->close();
    EXPECT_FALSE(launcher->isOpen());
    EXPECT_FALSE(first().isOpen());
    EXPECT_FALSE(second().isOpen());
    EXPECT_TRUE(gone(one));
    EXPECT_TRUE(gone(two));
    EXPECT_TRUE(gone(start));
}

TEST_F(ResultsOnScreen, AClickOnAChampionMarkColoursItsSide) {
    press(launcher->Command2);
    trigger(first().mnunext);
    auto* mark = qobject_cast<QCheckBox*>(desktop->widgetFor(second().champ2(9)));
    auto* side = qobject_cast<QPlainTextEdit*>(desktop->widgetFor(second().loser(9)));
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(second())));

    QTest::mouseClick(mark, Qt::LeftButton);
    EXPECT_EQ(second().champ2(9).value(), 1);
    EXPECT_TRUE(mark->isChecked());
    EXPECT_EQ(side->palette().color(QPalette::Base), QColor(0xDD, 0x88, 0x88));
    QTest::mouseClick(mark, Qt::LeftButton);
    EXPECT_EQ(second().champ2(9).value(), 0);
    EXPECT_EQ(side->palette().color(QPalette::Base), QColor(255, 255, 255));
}

// Both halves of one sheet show at one scale, though Form2 has no header; the band below its
// last bout takes what is left.
TEST_F(ResultsOnScreen, TheSecondResultsWindowFitsAtTheFirstsScale) {
    press(launcher->Command2);
    trigger(first().mnunext);
    for (QSize client : {QSize(1280, 980), QSize(1920, 1030), QSize(1366, 700), QSize(800, 560)}) {
        SCOPED_TRACE(testing::Message() << client.width() << "x" << client.height());
        for (forms::Window* w :
             {static_cast<forms::Window*>(&first()), static_cast<forms::Window*>(&second())}) {
            auto* top = static_cast<QMainWindow*>(desktop->windowWidget(*w));
            top->resize(client.width(), client.height() + top->menuBar()->height());
            ASSERT_TRUE(QTest::qWaitFor([&] { return desktop->clientArea(*w)->size() == client; }));
        }
        const double one = desktop->twipsOf(first()).scale;
        // Form1's content box, 12015 x 8175 twips, limits it.
        EXPECT_DOUBLE_EQ(one,
                         std::min(client.width() * 15.0 / 12015, client.height() * 15.0 / 8175));
        EXPECT_DOUBLE_EQ(desktop->twipsOf(second()).scale, one);
    }
}

}  // namespace
