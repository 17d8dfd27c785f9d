/*
 * Gives tests a running launcher and card on Qt widgets, in a temporary folder. SetUp returns once
 * the launcher is exposed, and open() then goes from a button to its widget, clicks it and waits
 * for the window behind it.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/qt/qt_desktop.h"
#include "tests/support/temp_dir.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form4.h"

// The program on real widgets: the launcher shown, with the card window handed to it.
class ZelbrinOnScreen : public InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        desktop = std::make_unique<qtforms::QtDesktop>("Zelbrin");
        launcher = std::make_unique<zelbrin::Form4>(*desktop);
        card = std::make_unique<zelbrin::Form3>(*desktop, *launcher);
        launcher->setCardWindow(*card);
        launcher->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(*launcher)));
    }
    void TearDown() override {
        card.reset();
        launcher.reset();
        desktop.reset();
        // Carries out deletions still waiting from deleteLater, which otherwise need an event loop
        // to run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InTempDir::TearDown();
    }

    // Clicks a launcher button and waits for the window it opens.
    void open(forms::Button& button, forms::Window& window) {
        auto* widget = qobject_cast<QPushButton*>(desktop->widgetFor(button));
        // A failed ASSERT leaves only this helper, so the calling test goes on unless it checks
        // for the failure itself.
        ASSERT_NE(widget, nullptr) << button.name();
        QTest::mouseClick(widget, Qt::LeftButton);
        ASSERT_TRUE(window.isOpen());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(window)));
    }

    std::unique_ptr<qtforms::QtDesktop> desktop;
    std::unique_ptr<zelbrin::Form4> launcher;
    std::unique_ptr<zelbrin::Form3> card;
};
