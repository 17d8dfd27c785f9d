/*
 * Drives the card window through its Qt widgets and checks that the form behind them agrees. Mouse
 * and key events go to the widgets, menu commands go through their QAction, and text, visibility
 * and colour are then read back. The fixture writes ropt.txt before it opens the card, because the
 * colours are taken from that file at opening.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/zelbrin/card/zelbrin_on_screen.h"

namespace {

// The card window opened by the launcher's "カード登録".
class CardOnScreen : public ZelbrinOnScreen {
  protected:
    void SetUp() override {
        ZelbrinOnScreen::SetUp();
        writeBytes("ropt.txt", "8421376,16777215\r\n");
        open(launcher->Command1, *card);
    }

    void trigger(forms::MenuItem& item) {
        QAction* action = desktop->actionFor(item);
        ASSERT_NE(action, nullptr) << item.name();
        action->trigger();
    }
};

}  // namespace

TEST_F(CardOnScreen, TheCardButtonShowsTheCardMaximisedWithoutACaption) {
    QWidget* top = desktop->windowWidget(*card);
    EXPECT_TRUE(top->isMaximized());
    EXPECT_EQ(top->windowTitle().trimmed(), "") << "an empty title bar";
    // This is the first number SetUp wrote to ropt.txt: 8421376 is 0x808000.
    EXPECT_EQ(card->backColour(), 0x00808000u);
}

TEST_F(CardOnScreen, ClickingAChampionBoxHighlightsItsSide) {
    auto* box = qobject_cast<QCheckBox*>(desktop->widgetFor(card->champ2(4)));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(card->champ2(4).value(), 1);
    // The champ2 box colours the loser side of the same index, and clearing it brings back white.
    EXPECT_EQ(card->loser(4).backColour(), 0x008888DDu);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(card->loser(4).backColour(), 0x00FFFFFFu);
}

TEST_F(CardOnScreen, ThePictureNameBoxHidesWhenTheFocusMovesOnAndOnEnter) {
    auto* name = qobject_cast<QLineEdit*>(desktop->widgetFor(card->haikei));
    auto* date = qobject_cast<QLineEdit*>(desktop->widgetFor(card->hiduke));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(date, nullptr);
    QWidget* top = desktop->windowWidget(*card);
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));

    trigger(card->mnupic);
    ASSERT_TRUE(name->isVisible());
    QTest::keyClicks(name, "bg.jpg");
    EXPECT_EQ(card->haikei.text(), "bg.jpg");
    QTest::mouseClick(date, Qt::LeftButton);
    // Setting the focus outright makes sure it leaves the name box, whatever the click did.
    date->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(card->haikei.visible());
    EXPECT_FALSE(name->isVisible());

    // The box is opened again to show that hiding it did not clear the name.
    trigger(card->mnupic);
    ASSERT_TRUE(name->isVisible());
    EXPECT_EQ(name->text(), "bg.jpg");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(card->haikei.visible());
    EXPECT_FALSE(desktop->widgetFor(card->Label2)->isVisible());
}

TEST_F(CardOnScreen, LineBreaksTypedIntoASideBoxReachTheModelAsCrLf) {
    auto* side = qobject_cast<QPlainTextEdit*>(desktop->widgetFor(card->winner(0)));
    ASSERT_NE(side, nullptr);
    side->setFocus();
    QTest::keyClicks(side, "Red");
    QTest::keyClick(side, Qt::Key_Return);
    QTest::keyClicks(side, "Corner");
    // Qt's text edit parts lines with a bare line feed, so the carriage return must be added on
    // the way to the model.
    EXPECT_EQ(card->winner(0).text(), "Red\r\nCorner");
}
