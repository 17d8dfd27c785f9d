/*
 * Runs the launcher and the results windows on real Qt widgets, sends them clicks, menu actions
 * and close requests, and checks what the form objects and the widgets then show. The tests start
 * by pressing Command2, which opens both results windows, the second one hidden. The desktop
 * object leads from a form, control or menu entry to its widget or action. Closing a window
 * destroys its widgets through Qt's deferred deletion, so a test takes QPointers beforehand and
 * asks gone() afterwards. The form objects belong to the launcher and can still be asked about
 * their state once the widgets are gone.
 */
#include <gtest/gtest.h>

#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "common/codepage.h"
#include "common/qt/label_binding.h"
#include "common/qt/qt_desktop.h"
#include "common/record_file.h"
#include "tests/support/accessible_names.h"
#include "tests/support/temp_dir.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/results/results_file_format.h"

namespace {

// Gives each test a fresh desktop and a launcher already on screen. A fatal failure in SetUp keeps
// the test body from running.
class ResultsOnScreen : public InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        // Written before the launcher exists, so the stored colours are there when the windows
        // open. 8421376 is 0x00808000 for the window, and 16777215 is 0x00FFFFFF, white, for the
        // captions.
        writeBytes("ropt.txt", "8421376,16777215\r\n");
        desktop = std::make_unique<qtforms::QtDesktop>("Zelbrin");
        launcher = std::make_unique<zelbrin::Form4>(*desktop);
        launcher->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(*launcher)));
    }
    // Takes things down in the reverse order of SetUp: the launcher was built on the desktop, so
    // it goes first.
    void TearDown() override {
        launcher.reset();
        desktop.reset();
        // Widgets given up with deleteLater are destroyed when this event reaches them. No event
        // loop runs between tests, so it is delivered by hand, before the base class clears up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InTempDir::TearDown();
    }

    // A click on the real button, so the path from the widget back to the form is tested too. The
    // ASSERT ends this helper and not the test that called it.
    void press(forms::Button& button) {
        auto* widget = qobject_cast<QPushButton*>(desktop->widgetFor(button));
        ASSERT_NE(widget, nullptr) << button.name();
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // Triggers the action itself, which spares the test from opening the menu it hangs in.
    void trigger(forms::MenuItem& item) {
        QAction* action = desktop->actionFor(item);
        ASSERT_NE(action, nullptr) << item.name();
        action->trigger();
    }
    // A QPointer turns null once its object has been destroyed. A window that is hidden, or still
    // waiting for its deletion, keeps it set, so the waiting deletions are delivered first.
    static bool gone(const QPointer<QWidget>& top) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return top.isNull();
    }

    // Both results windows are members of the launcher, so these references outlast the closing of
    // the windows but not the launcher.
    zelbrin::Form1& first() { return launcher->results1; }
    zelbrin::Form2& second() { return launcher->results2; }

    // Declared in this order so that plain destruction also takes the launcher before the desktop.
    std::unique_ptr<qtforms::QtDesktop> desktop;
    std::unique_ptr<zelbrin::Form4> launcher;
};

// Screen readers on AT-SPI speak the third of a key binding's three fields, in the form
// "<Control>s"; the accelerator text stays as the menu shows it.
TEST_F(ResultsOnScreen, MenuCommandsGiveTheirKeysInTheFormScreenReadersSpeak) {
    press(launcher->Command2);
    const struct {
        forms::MenuItem* item;
        const char* name;
        const char* shown;
        const char* binding;
    } cases[] = {
        {&first().mnusave, "記録", "Ctrl+S", "<Control>s"},
        {&first().mnunext, "次の画面", "Ctrl+PgDown", "<Control>Page_Down"},
        {&second().mnubefore, "前の画面", "Ctrl+PgUp", "<Control>Page_Up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* entry = accessibleEntry(desktop->actionFor(*c.item));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->role(), QAccessible::MenuItem);
        EXPECT_EQ(entry->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_EQ(entry->text(QAccessible::Accelerator).toStdString(), c.shown);
        QAccessibleActionInterface* actions = entry->actionInterface();
        ASSERT_NE(actions, nullptr);
        // Press has to be the one action offered, since the key is asked for under that name just
        // below.
        ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // The first two fields are present but empty, because the third is found by its position.
        // For Ctrl+PgDown the list is empty, empty, "<Control>Page_Down".
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  (QStringList{QString(), QString(), QString::fromUtf8(c.binding)}));
    }
    // One without a key gives none.
    QAccessibleInterface* back = accessibleEntry(desktop->actionFor(first().mnuback));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->actionInterface()
                    ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                    .isEmpty());
}

TEST_F(ResultsOnScreen, TheResultsWindowsOpenTogetherAndCloseTogether) {
    press(launcher->Command2);
    // Taken while the windows are open; plain pointers would dangle after the close and could not
    // show that the widgets are gone.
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
    // Named apart for a screen reader; the title bars stay the same.
    EXPECT_EQ(two->windowTitle(), "試合結果");
    EXPECT_EQ(accessibleText(one), "試合結果 第１試合〜第６試合");
    EXPECT_EQ(accessibleText(two), "試合結果 第７試合〜第１２試合");

    // Closing the second window takes the first with it, while the launcher stays on screen.
    two->close();
    EXPECT_FALSE(first().isOpen());
    EXPECT_FALSE(second().isOpen());
    EXPECT_TRUE(gone(one));
    EXPECT_TRUE(gone(two));
    EXPECT_NE(desktop->windowWidget(*launcher), nullptr) << "the launcher stays";

    press(launcher->Command2);
    // Opening again makes new widgets, and the old pointer is null by now, so it has to be fetched
    // anew.
    one = desktop->windowWidget(first());
    trigger(first().mnuback);
    EXPECT_TRUE(gone(one));
    EXPECT_TRUE(desktop->windowWidget(*launcher)->isVisible());

    press(launcher->Command2);
    one = desktop->windowWidget(first());
    // Fetched before Command3, which closes the launcher together with the results windows.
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
    // The close request goes to the launcher's own window, not to a button. The fixture still owns
    // the launcher object, so isOpen can be asked afterwards.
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
    // Index 9 is the tenth bout, on the second window; champ2 is the mark beside the loser's box.
    auto* mark = qobject_cast<QCheckBox*>(desktop->widgetFor(second().champ2(9)));
    auto* side = qobject_cast<QPlainTextEdit*>(desktop->widgetFor(second().loser(9)));
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(second())));

    QTest::mouseClick(mark, Qt::LeftButton);
    EXPECT_EQ(second().champ2(9).value(), 1);
    EXPECT_TRUE(mark->isChecked());
    // The highlight is 0x008888DD as a form colour, with red in the low byte, and so DD, 88, 88 in
    // Qt's order of red, green, blue.
    EXPECT_EQ(side->palette().color(QPalette::Base), QColor(0xDD, 0x88, 0x88));
    QTest::mouseClick(mark, Qt::LeftButton);
    EXPECT_EQ(second().champ2(9).value(), 0);
    EXPECT_EQ(side->palette().color(QPalette::Base), QColor(255, 255, 255));
}

// Bout 1's winner (a multi-line box) and bout 2's comment (a one-line box) hold 1 MiB each:
// the window opens them at once, shows their start, takes no edit of them, and saves and
// publishes them whole.
TEST_F(ResultsOnScreen, LongItemsLoadAtOnceAndAreSavedAndPublishedWhole) {
    zelbrin::ResultsSheet sheet{"1124", "ABC", "冬の陣", "区民館", "1,250", {}};
    const std::string winner(1 << 20, 'x');
    std::string comment;
    // The two characters take 6 bytes in UTF-8, so the loop stops at 174763 * 6 = 1048578 bytes,
    // the first multiple of 6 past 1 MiB.
    while (comment.size() < (1u << 20))
        comment += "熱戦";
    sheet.rows[0] = {"第1試合", winner, "体固め", "鈴木", "", false, false};
    sheet.rows[1] = {"第2試合", "山田", "体固め", "鈴木", comment, false, false};
    // The record carries black captions while ropt.txt says white. The later save can match it
    // byte for byte only if loading takes the colours from the file.
    ASSERT_TRUE(writeRecordFile("#1124ABC.txt", {zelbrin::resultsRecord(sheet, 0x00808000, 0)}));
    const std::string saved = readBytes("#1124ABC.txt");

    press(launcher->Command2);
    trigger(first().mnuload);
    // ropt.txt is not a results file and does not show in the list, so entry 0 is the sheet.
    first().File1.clickName(0);
    auto* winnerBox = qobject_cast<QPlainTextEdit*>(desktop->widgetFor(first().winner(0)));
    auto* commentBox = qobject_cast<QLineEdit*>(desktop->widgetFor(first().comment(1)));
    ASSERT_NE(winnerBox, nullptr);
    ASSERT_NE(commentBox, nullptr);
    EXPECT_TRUE(winnerBox->isReadOnly());
    EXPECT_TRUE(commentBox->isReadOnly());
    EXPECT_TRUE(winnerBox->toPlainText().startsWith("xxxx"));
    EXPECT_TRUE(commentBox->text().startsWith("熱戦熱戦"));
    // Typing into the boxes must change nothing; a stray "ab" would show up in the comparison with
    // the saved bytes.
    QTest::keyClicks(winnerBox, "ab");
    QTest::keyClicks(commentBox, "ab");

    // With the loaded file moved away the save finds nothing to replace and asks no question, and
    // the bytes read next can only come from that save.
    std::filesystem::rename("#1124ABC.txt", "loaded");
    trigger(first().mnusave);
    EXPECT_EQ(readBytes("#1124ABC.txt"), saved);
    trigger(first().mnuhtml);
    const std::string page = readBytes("1124ABC結果.htm");
    // The page is written in code page 932, so the texts are encoded before the search.
    EXPECT_NE(page.find(cp932::encode(winner)), std::string::npos);
    EXPECT_NE(page.find(cp932::encode(comment)), std::string::npos);
}

}  // namespace

namespace {

// Form2 opens hidden with Form1 and is fitted again when it first shows.
TEST_F(ResultsOnScreen, TextStoredColourPaintsTheSecondWindowsMarksOnScreen) {
    press(launcher->Command2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(first())));
    // Replaces the pair from SetUp after both windows have opened. 13631488 is 0x00D00000 with D0
    // in the blue byte, which is why the pixel below reads #0000d0.
    writeBytes("ropt.txt", "13631488,16777215\r\n");
    trigger(first().mnudeffcolor);
    trigger(first().mnunext);
    QWidget* two = desktop->windowWidget(second());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(two));
    // Maximising changes the size and fits the controls again, so the pictures are taken after
    // that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return two->isMaximized(); }, 2000));
    for (auto* marks : {&second().champ, &second().champ2})
        for (forms::CheckBox* mark : marks->all()) {
            QWidget* box = desktop->widgetFor(*mark);
            ASSERT_NE(box, nullptr);
            const QImage picture = box->grab().toImage();
            // One pixel in from the right and top edges, where the mark's background is expected.
            EXPECT_EQ(picture.pixelColor(picture.width() - 2, 1).name().toStdString(), "#0000d0")
                << mark->name() << "(" << mark->index() << ")";
        }
}

// Both halves of one sheet show at one scale, though Form2 has no header; the band below its
// last bout takes what is left.
TEST_F(ResultsOnScreen, TheSecondResultsWindowFitsAtTheFirstsScale) {
    press(launcher->Command2);
    trigger(first().mnunext);
    // The sizes cover both limits: 1280x980 and 800x560 are held back by their width, the other
    // two by their height.
    for (QSize client : {QSize(1280, 980), QSize(1920, 1030), QSize(1366, 700), QSize(800, 560)}) {
        SCOPED_TRACE(testing::Message() << client.width() << "x" << client.height());
        for (forms::Window* w :
             {static_cast<forms::Window*>(&first()), static_cast<forms::Window*>(&second())}) {
            auto* top = static_cast<QMainWindow*>(desktop->windowWidget(*w));
            // The client area lies below the menu bar, so the bar's height is added to leave
            // exactly the wanted size.
            top->resize(client.width(), client.height() + top->menuBar()->height());
            ASSERT_TRUE(QTest::qWaitFor([&] { return desktop->clientArea(*w)->size() == client; }));
        }
        // At 1280x980 the width allows 1280 * 15 / 12015 = 1.598 and the height 980 * 15 / 8175 =
        // 1.798, so the smaller, 1.598, holds for both windows.
        const double one = desktop->twipsOf(first()).scale;
        // Form1's content box, 12015 x 8175 twips, limits it.
        EXPECT_DOUBLE_EQ(one,
                         std::min(client.width() * 15.0 / 12015, client.height() * 15.0 / 8175));
        EXPECT_DOUBLE_EQ(desktop->twipsOf(second()).scale, one);
    }
}

// The results windows' captions fit their labels at every fit, hidden ones too: none is drawn
// smaller, and none has a tooltip.
TEST_F(ResultsOnScreen, EveryCaptionFitsItsLabelWhateverTheScale) {
    press(launcher->Command2);
    trigger(first().mnunext);
    // 801 pixels are exactly 12015 twips at 15 to the pixel, while 537 falls short of the 545 the
    // height needs, giving a scale of about 0.985. The largest size gives about 2.57.
    for (QSize client : {QSize(801, 537), QSize(1366, 700), QSize(2560, 1400)})
        for (forms::Window* w :
             {static_cast<forms::Window*>(&first()), static_cast<forms::Window*>(&second())}) {
            auto* top = static_cast<QMainWindow*>(desktop->windowWidget(*w));
            top->resize(client.width(), client.height() + top->menuBar()->height());
            ASSERT_TRUE(QTest::qWaitFor([&] { return desktop->clientArea(*w)->size() == client; }));
            // The search goes down through all levels and does not ask whether a label is visible.
            for (auto* label : desktop->clientArea(*w)->findChildren<qtforms::LabelWidget*>())
                EXPECT_EQ(label->toolTip().toStdString(), "")
                    << client.width() << "x" << client.height() << ": "
                    << label->look().text.toStdString();
        }
}

}  // namespace
