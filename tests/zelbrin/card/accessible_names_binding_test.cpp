/*
 * Checks the names that the Zelbrin windows give their controls for being read out. Each test
 * compares a table of controls with the names expected, then asks for controls in the window that
 * have no name, so one missing from the table can still fail. The results and card windows are
 * first opened through the launcher's buttons, as the names are read from the widgets on screen.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "tests/support/accessible_names.h"
#include "tests/zelbrin/card/zelbrin_on_screen.h"

namespace {

using ZelbrinNamesOnScreen = ZelbrinOnScreen;

TEST_F(ZelbrinNamesOnScreen, TheLaunchersControlsAreReadOutByTheirCaptions) {
    zelbrin::Form4& l = *launcher;
    const std::vector<NamedControl> table{
        {&l.Image1, "Zelbrin"},
        {&l.Command2, "結果登録"},
        {&l.Command1, "カード登録"},
        {&l.Command3, "終了"},
    };
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // controls at fault.
    EXPECT_EQ(misnamedControls(*desktop, table), std::vector<std::string>{});
    EXPECT_EQ(unnamedControls(*desktop, l), std::vector<std::string>{});
}

TEST_F(ZelbrinNamesOnScreen, ResultsControlsAreReadOutByBoutAndColumn) {
    open(launcher->Command2, launcher->results1);
    zelbrin::Form1& f = launcher->results1;
    // The index counts from 0 and the spoken bout from 1, in full-width digits: match(0) is 第１試合
    // and loser(5) is 第６試合.
    const std::vector<NamedControl> first{
        {&f.hiduke, "開催日"},
        {&f.dantai, "団体"},
        {&f.taikai, "大会名"},
        {&f.kaijo, "会場"},
        {&f.kansyu, "観客"},
        {&f.Label1(13), "開催日"},
        {&f.Label1(12), "人"},
        {&f.Label1(2), "第３試合"},
        {&f.match(0), "第１試合 試合名"},
        {&f.winner(2), "第３試合 勝者"},
        {&f.champ(2), "第３試合 勝者 王者"},
        {&f.result(2), "第３試合 結果"},
        {&f.loser(5), "第６試合 敗者"},
        {&f.champ2(5), "第６試合 敗者 王者"},
        {&f.comment(2), "第３試合 コメント"},
        {&f.haikei, "画像ファイル名"},
        {&f.Label2, "画像ファイル名"},
        {&f.File1, "ファイル一覧"},
        {&f.Command1, "キャンセル"},
        {&f.Command2, "削除"},
        {&f.mnufile, "ファイル"},
        {&f.mnuhtml, "ＨＴＭＬ"},
        {&f.mnuhtmvon, "オン"},
        {&f.mnunext, "次の画面"},
    };
    EXPECT_EQ(misnamedControls(*desktop, first), std::vector<std::string>{});
    EXPECT_EQ(unnamedControls(*desktop, f), std::vector<std::string>{});

    zelbrin::Form2& s = launcher->results2;
    f.mnunext.click();
    // The second window is reached from the first one's menu, and Qt shows it through its event
    // loop, so the test waits before reading names.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop->windowWidget(s)));
    // The arrays go on from the first window instead of starting again: match(6) is 第７試合 and
    // winner(11) is 第１２試合.
    const std::vector<NamedControl> second{
        {&s.Label1(19), "勝者"},
        {&s.match(6), "第７試合 試合名"},
        {&s.champ(9), "第１０試合 勝者 王者"},
        {&s.winner(11), "第１２試合 勝者"},
        {&s.loser(11), "第１２試合 敗者"},
        {&s.champ2(11), "第１２試合 敗者 王者"},
        {&s.comment(7), "第８試合 コメント"},
        {&s.mnubefore, "前の画面"},
        {&s.mnuback, "戻る"},
    };
    EXPECT_EQ(misnamedControls(*desktop, second), std::vector<std::string>{});
    EXPECT_EQ(unnamedControls(*desktop, s), std::vector<std::string>{});
}

TEST_F(ZelbrinNamesOnScreen, CardControlsAreReadOutByBoutAndSide) {
    open(launcher->Command1, *card);
    zelbrin::Form3& c = *card;
    // The card reads its two boxes as sides and not as winner and loser: winner(2) is 第３試合 選手A and
    // loser(2) is 第３試合 選手B.
    const std::vector<NamedControl> table{
        {&c.hiduke, "開催日"},
        {&c.dantai, "団体"},
        {&c.taikai, "大会名"},
        {&c.kaijo, "会場"},
        {&c.Label1(12), "ＶＳ"},
        {&c.Label1(19), "王者"},
        {&c.match(0), "第１試合 試合名"},
        {&c.match(2), "第３試合 試合名"},
        {&c.champ(2), "第３試合 選手A 王者"},
        {&c.winner(2), "第３試合 選手A"},
        {&c.loser(2), "第３試合 選手B"},
        {&c.champ2(11), "第１２試合 選手B 王者"},
        {&c.haikei, "画像ファイル名"},
        {&c.File1, "ファイル一覧"},
        {&c.Command1, "キャンセル"},
        {&c.mnuhtm, "ＨＴＭＬ"},
        {&c.mnuhtmop, "HTMLオプション"},
        {&c.mnushcd, "設定色"},
        {&c.mnuback2, "戻る"},
    };
    EXPECT_EQ(misnamedControls(*desktop, table), std::vector<std::string>{});
    EXPECT_EQ(unnamedControls(*desktop, c), std::vector<std::string>{});
    EXPECT_EQ(accessibleText(desktop->windowWidget(c)), "カード登録")
        << "named, though its title bar is empty";
}

}  // namespace
