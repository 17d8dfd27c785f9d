#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/qt/qt_desktop.h"
#include "tests/support/temp_dir.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form4.h"

namespace {

// The program on real widgets: the launcher with the card window handed to it.
class CardOnScreen : public InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        writeBytes("ropt.txt", "8421376,16777215\r\n");
        desktop = std::make_unique<qtforms::QtDesktop>("Zelbrin");
        launcher = std::make_unique<zelbrin::Form4>(*desktop);
        card = std::make_unique<zelbrin::Form3>(*desktop, *launcher);
        launcher->setCardWindow(*card);
        launcher->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(*launcher)));
        auto* button = qobject_cast<QPushButton*>(desktop->widgetFor(launcher->Command1));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(card->isOpen());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(*card)));
    }
    void TearDown() override {
        card.reset();
        launcher.reset();
        desktop.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InTempDir::TearDown();
    }

    void trigger(forms::MenuItem& item) {
        QAction* action = desktop->actionFor(item);
        ASSERT_NE(action, nullptr) << item.name();
        action->trigger();
    }

    std::unique_ptr<qtforms::QtDesktop> desktop;
    std::unique_ptr<zelbrin::Form4> launcher;
    std::unique_ptr<zelbrin::Form3> card;
};

}  // namespace

TEST_F(CardOnScreen, TheCardButtonShowsTheCardMaximisedWithoutACaption) {
    QWidget* top = desktop->windowWidget(*card);
    EXPECT_TRUE(top->isMaximized());
    EXPECT_EQ(top->windowTitle().trimmed(), "") << "an empty title bar";
    EXPECT_EQ(card->backColour(), 0x00808000u);
}

TEST_F(CardOnScreen, ClickingAChampionBoxHighlightsItsSide) {
    auto* box = qobject_cast<QCheckBox*>(desktop->widgetFor(card->champ2(4)));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(card->champ2(4).value(), 1);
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
    date->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(card->haikei.visible());
    EXPECT_FALSE(name->isVisible());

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
    EXPECT_EQ(card->winner(0).text(), "Red\r\nCorner");
}
