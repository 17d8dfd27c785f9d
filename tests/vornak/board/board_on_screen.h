/*
 * Builds a board on real Qt widgets for tests that read pixels and written files. A derived
 * fixture calls InTempDir::SetUp and then openBoard, after which the board is exposed on screen
 * and its timer has stopped. Tests then drive it through its controls and through answers queued
 * on the scripted desktop.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "common/qt/qt_desktop.h"
#include "tests/support/scripted_qt_desktop.h"
#include "tests/support/temp_dir.h"
#include "vornak/board/form2.h"

namespace vornak {

// A board on real widgets, opened from a drawn order and shown once its first tick has
// painted the wallpaper.
class BoardOnScreenBase : public InTempDir {
  protected:
    void openBoard(const std::vector<std::string>& names,
                   const std::string& competition = "Spring Cup") {
        for (const std::string& n : names)
            drawn_.addItem(n);
        competition_.setText(competition);
        desktop_ = std::make_unique<ScriptedQtDesktop>("Vornak");
        board_ = std::make_unique<Form2>(*desktop_, drawn_, competition_);
        board_->show();
        QWidget* top = desktop_->windowWidget(*board_);
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !board_->Timer1.enabled(); }));
    }

    void TearDown() override {
        // The board goes before the desktop it was built on. Deferred deletions are then sent by
        // hand, since no event loop is running to deliver them, and the base class's teardown
        // comes last.
        board_.reset();
        desktop_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InTempDir::TearDown();
    }

    QImage grabClient() const {
        return desktop_->clientArea(*board_)->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    // Both are declared ahead of board_, which is built from them, so they are destroyed after it.
    forms::ListBox drawn_{nullptr, forms::placedRow(forms::Kind::ListBox, "List3")};
    forms::TextBox competition_{nullptr, forms::placedRow(forms::Kind::TextBox, "Text2")};
    std::unique_ptr<ScriptedQtDesktop> desktop_;
    std::unique_ptr<Form2> board_;
};

// Aoki and Baba, and Aoki through round 1.
class MarkedBoardOnScreen : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        openBoard({"Aoki", "Baba"});
        // A press on Aoki's slot marks Line1, which gives the tests one red line to look for.
        QTest::mousePress(desktop_->widgetFor(board_->Label1(0)), Qt::LeftButton);
        ASSERT_TRUE(board_->marked(1));
    }
};

}  // namespace vornak
