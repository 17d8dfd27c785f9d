/*
 * Compares the launcher and the two results windows, as the running form objects report them, with
 * tables of literal places, captions, colours, fonts and menu entries. A table row goes through
 * expectPlace or expectMenus, which look the control up on the window by name and index. Controls
 * that occur once stand in the tables, while the twelve bout rows are computed from a base line
 * and a step. Counts and index sets stand beside the rows, because a row can show that its control
 * is there but not that an extra one has crept in. The results windows are loaded or opened before
 * anything on them is looked up.
 */
#include <set>
#include <span>
#include <string>
#include <vector>

#include "tests/support/layout_row.h"
#include "tests/zelbrin/results/results_fixture.h"

namespace {

using forms::Align;
using forms::Kind;

constexpr BasicColour kSysBack = kSystemWindowBackground;
constexpr BasicColour kSysText = kSystemWindowText;
// Colour numbers hold blue, green and red from the high byte down. This one has 40 in all three,
// so it reads the same in either order.
constexpr BasicColour kGrey = 0x00404040;

// One expected control, with its place in twips. An index of -1 stands for a control outside any
// array; the members of an array such as Label1 carry their own index.
struct Place {
    const char* name;
    int index;
    Kind kind;
    const char* caption;
    int left, top, width, height;
    BasicColour back, fore;
    bool visible;
    double size;  // 0: the desktop's default font
};

// The ASSERT leaves only this function, so a control that is not found is reported under a label
// such as "Label1(13)" and the caller goes on with its next row.
void expectPlace(const forms::Window& w, const Place& p) {
    SCOPED_TRACE(std::string(p.name) + "(" + std::to_string(p.index) + ")");
    const forms::Control* c = w.find(p.name, p.index);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), p.kind);
    EXPECT_EQ(c->design().caption, p.caption);
    EXPECT_EQ(c->left(), p.left);
    EXPECT_EQ(c->top(), p.top);
    EXPECT_EQ(c->width(), p.width);
    EXPECT_EQ(c->height(), p.height);
    EXPECT_EQ(c->design().back, p.back);
    EXPECT_EQ(c->design().fore, p.fore);
    EXPECT_EQ(c->visible(), p.visible);
    // A size of 0 expects a font without a name. Any other size expects the one bold family in the
    // Japanese character set, so that size is all a row has to state. Sizes such as 9.75 and 14.25
    // are sums of quarters, which a double holds exactly, so plain equality is enough.
    if (p.size == 0) {
        EXPECT_EQ(c->font().name, "");
    } else {
        EXPECT_EQ(c->font().name, "ＭＳ Ｐゴシック");
        EXPECT_EQ(c->font().size, p.size);
        EXPECT_TRUE(c->font().bold);
        EXPECT_EQ(c->font().charset, 128);
    }
}

// Colours as designed; opening Form1 replaces the window and caption colours.
const Place kLauncher[] = {
    {"Image1", -1, Kind::Picture, "", 45, 120, 3930, 780, kSysBack, kSysText, true, 0},
    {"Command2", -1, Kind::Button, "結果登録", 960, 1080, 2175, 495, 0x00C0C0FF, kSysText, true,
     9.75},
    {"Command1", -1, Kind::Button, "カード登録", 960, 1800, 2175, 495, 0x00C0FFFF, kSysText, true,
     9.75},
    {"Command3", -1, Kind::Button, "終了", 960, 2520, 2175, 495, 0x00C0FFC0, kSysText, true, 9.75},
};

// The bout rows are left out here and checked by formula further down. Shape1 ends at 1560 + 6615
// = 8175 twips down and 12015 across, which is the content box the on-screen scale is worked out
// from. The rows marked false are the picture name and the file panel, which start hidden.
const Place kFirst[] = {
    {"Shape3", -1, Kind::Shape, "", 480, 0, 4095, 1695, kGrey, kGrey, true, 0},
    {"Shape2", -1, Kind::Shape, "", 5760, 600, 4335, 1095, kGrey, kGrey, true, 0},
    {"Shape1", -1, Kind::Shape, "", 0, 1560, 12015, 6615, kGrey, kGrey, true, 0},
    {"Label1", 13, Kind::Label, "開催日", 600, 240, 975, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 15, Kind::Label, "団体", 840, 720, 735, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 22, Kind::Label, "大会名", 600, 1200, 975, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 16, Kind::Label, "会場", 6000, 720, 735, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 17, Kind::Label, "観客", 6000, 1200, 735, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 12, Kind::Label, "人", 8400, 1200, 495, 375, kSysBack, kWhite, true, 14.25},
    {"hiduke", -1, Kind::TextBox, "", 1560, 240, 2175, 375, kSysBack, kSysText, true, 12},
    {"dantai", -1, Kind::TextBox, "", 1560, 720, 2175, 375, kSysBack, kSysText, true, 12},
    {"taikai", -1, Kind::TextBox, "", 1560, 1200, 2895, 375, kSysBack, kSysText, true, 12},
    {"kaijo", -1, Kind::TextBox, "", 6720, 720, 2895, 375, kSysBack, kSysText, true, 12},
    {"kansyu", -1, Kind::TextBox, "", 6720, 1200, 1455, 375, kSysBack, kSysText, true, 12},
    {"Label1", 18, Kind::Label, "試合名", 2160, 1680, 975, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 6, Kind::Label, "王者", 3960, 1680, 495, 255, kSysBack, kWhite, true, 9.75},
    {"Label1", 19, Kind::Label, "勝者", 5040, 1680, 735, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 20, Kind::Label, "結果", 7440, 1680, 735, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 21, Kind::Label, "敗者", 9840, 1680, 735, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 7, Kind::Label, "王者", 11160, 1680, 495, 255, kSysBack, kWhite, true, 9.75},
    {"haikei", -1, Kind::TextBox, "", 1800, 240, 2175, 375, 0x00C0FFFF, kSysText, false, 12},
    {"Label2", -1, Kind::Label, "画像ファイル名", 1800, 0, 2175, 375, 0x00E0E0E0, kSysText, false,
     0},
    {"File1", -1, Kind::FileList, "", 0, 0, 1575, 2610, kSysBack, kSysText, false, 0},
    {"Command1", -1, Kind::Button, "キャンセル", 240, 2640, 1095, 375, kSystemButtonFace, kSysText,
     false, 0},
    {"Command2", -1, Kind::Button, "削除", 360, 2640, 855, 375, kSystemButtonFace, kSysText, false,
     0},
};

// With no sheet header above them the headings sit at 840 instead of 1680. The two 王者 captions
// have indexes 0 and 1 here, not 6 and 7, because 6 to 11 belong to this window's bouts.
const Place kSecond[] = {
    {"Shape1", -1, Kind::Shape, "", 0, 600, 12015, 6615, kGrey, kGrey, true, 0},
    {"Label1", 18, Kind::Label, "試合名", 2160, 840, 975, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 0, Kind::Label, "王者", 3960, 840, 495, 255, kSysBack, kWhite, true, 9.75},
    {"Label1", 19, Kind::Label, "勝者", 5040, 840, 735, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 20, Kind::Label, "結果", 7440, 840, 735, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 21, Kind::Label, "敗者", 9840, 840, 735, 375, kSysBack, kWhite, true, 14.25},
    {"Label1", 1, Kind::Label, "王者", 11280, 840, 495, 255, kSysBack, kWhite, true, 9.75},
};

// Indexed from 0 across both windows with full-width digits, so entry 9 is 第１０試合 and stands on the
// second window.
const char* const kBoutCaptions[] = {"第１試合", "第２試合",   "第３試合",   "第４試合",
                                     "第５試合", "第６試合",   "第７試合",   "第８試合",
                                     "第９試合", "第１０試合", "第１１試合", "第１２試合"};

// The parent is the name of the entry this one hangs under, or empty for an entry on the bar
// itself.
struct Menu {
    const char* name;
    const char* caption;
    const char* parent;
    bool checked;
};

// The order counts, since expectMenus compares by position. Nesting goes three deep: mnuon hangs
// under mnuhtmcent, which hangs under mnuhtmopt. The entries marked true are the choices ticked at
// the start, one in each pair of HTML options.
const Menu kFirstMenus[] = {
    {"mnufile", "ファイル", "", false},
    {"mnunew", "新規作成", "mnufile", false},
    {"mnuload", "読み込み", "mnufile", false},
    {"mnusave", "記録", "mnufile", false},
    {"mnudel", "削除", "mnufile", false},
    {"mnuhtml", "ＨＴＭＬ", "mnufile", false},
    {"mnubg", "背景", "", false},
    {"mnublack", "黒", "mnubg", false},
    {"mnublue", "青", "mnubg", false},
    {"mnugreen", "緑", "mnubg", false},
    {"mnupink", "ピンク", "mnubg", false},
    {"mnurnd", "ランダム", "mnubg", false},
    {"mnudefcolor", "設定色", "mnubg", false},
    {"mnufc", "文字色", "", false},
    {"mnufwhite", "白", "mnufc", false},
    {"mnufrnd", "ランダム", "mnufc", false},
    {"mnudeffcolor", "設定色", "mnufc", false},
    {"mnuhtmopt", "ＨＴＭＬオプション", "", false},
    {"mnuhtmcent", "センター寄せ", "mnuhtmopt", false},
    {"mnuon", "オン", "mnuhtmcent", true},
    {"mnuoff", "オフ", "mnuhtmcent", false},
    {"mnuhtmv", "○×表示", "mnuhtmopt", false},
    {"mnuhtmvon", "オン", "mnuhtmv", false},
    {"mnuhtmvoff", "オフ", "mnuhtmv", true},
    {"mnushc", "試合表示色", "mnuhtmopt", false},
    {"mnushcw", "白", "mnushc", false},
    {"mnushcd", "設定色", "mnushc", true},
    {"mnupic", "背景画像", "mnuhtmopt", false},
    {"mnunext", "次の画面", "", false},
    {"mnuback", "戻る", "", false},
};

const Menu kSecondMenus[] = {
    {"mnubefore", "前の画面", "", false},
    {"mnuback", "戻る", "", false},
};

// Menu entries are picked out of all the window's controls by their type and kept in the window's
// own order. A new entry therefore needs a table row at the same position, and it has to start
// enabled.
void expectMenus(const forms::Window& w, std::span<const Menu> menus) {
    std::vector<std::string> names;
    for (const forms::Control* c : w.controls())
        if (const auto* item = dynamic_cast<const forms::MenuItem*>(c)) {
            names.push_back(item->name());
            EXPECT_TRUE(item->enabled()) << item->name();
        }
    // This has to stop the function, because the loop below reads names[k] for each table row and
    // would run past the end of a shorter list.
    ASSERT_EQ(names.size(), menus.size());
    for (std::size_t k = 0; k < menus.size(); ++k) {
        const Menu& m = menus[k];
        SCOPED_TRACE(m.name);
        EXPECT_EQ(names[k], m.name);
        const auto* item = dynamic_cast<const forms::MenuItem*>(w.find(m.name));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->caption(), m.caption);
        EXPECT_EQ(item->menu(), m.parent);
        EXPECT_EQ(item->checked(), m.checked);
    }
}

// A set sorts the indexes, so the comparison does not depend on the order in which the window
// holds its labels.
std::set<int> labelIndexes(const forms::Window& w) {
    std::set<int> indexes;
    for (const forms::Control* c : w.controls())
        if (c->name() == "Label1")
            indexes.insert(c->index());
    return indexes;
}

using Layout = ResultsTest;

// The windows find their rows by these keys while they are compiled.
TEST(LayoutRows, AreTheKeysInTheirOrder) {
    // Spans let tables and key lists of different lengths share one struct.
    struct Case {
        const char* window;
        std::span<const forms::ControlSpec> table;
        std::span<const forms::RowKey> keys;
    };
    for (const Case& c : {
             Case{"Form4", zelbrin::launcherLayout(), zelbrin::kLauncherRows.keys},
             Case{"Form1", zelbrin::resultsLayout1(), zelbrin::kResultsRows1.keys},
             Case{"Form2", zelbrin::resultsLayout2(), zelbrin::kResultsRows2.keys},
         })
        EXPECT_TRUE(rowsAre(c.table, c.keys)) << c.window;
}

TEST_F(Layout, TheLauncherAsDesigned) {
    zelbrin::Form4& l = start();
    EXPECT_EQ(l.caption(), "Zelbrin");
    EXPECT_EQ(l.left(), 4710);
    EXPECT_EQ(l.top(), 2265);
    EXPECT_EQ(l.width(), 4005);
    EXPECT_EQ(l.height(), 3540);
    EXPECT_EQ(l.backColour(), 0x000000C0u);
    EXPECT_FALSE(l.maximised());
    // The table has four rows, so a fifth control on the launcher fails here although no row names
    // it.
    EXPECT_EQ(l.controls().size(), std::size(kLauncher));
    for (const Place& p : kLauncher)
        expectPlace(l, p);
    // The path begins with ":/", Qt's prefix for a resource built into the program.
    EXPECT_EQ(l.Image1.image(), ":/zelbrin/banner.bmp");
}

TEST_F(Layout, BothResultsWindowsAsDesigned) {
    start();
    // The two windows are of different classes, so the list has to name the base pointer type; it
    // could not be deduced from the two addresses.
    for (forms::Window* w : std::initializer_list<forms::Window*>{&first(), &second()}) {
        SCOPED_TRACE(w->name());
        w->load();
        EXPECT_EQ(w->caption(), "試合結果");
        EXPECT_TRUE(w->maximised());
        // In decimal this is 8421376, the window colour other results tests write to ropt.txt.
        EXPECT_EQ(w->design().back, 0x00808000u);
    }
    // The designed place has to read back unchanged even though both windows are maximised.
    EXPECT_EQ(first().left(), 960);
    EXPECT_EQ(first().top(), 660);
    EXPECT_EQ(first().width(), 9630);
    EXPECT_EQ(first().height(), 7665);
    EXPECT_EQ(second().left(), 915);
    EXPECT_EQ(second().top(), 675);
    EXPECT_EQ(second().width(), 9645);
    EXPECT_EQ(second().height(), 7950);
    for (const Place& p : kFirst)
        expectPlace(first(), p);
    for (const Place& p : kSecond)
        expectPlace(second(), p);
    // Three labels stand for the rest: a header caption, a column heading, and a heading of the
    // second window. Label2 below is the opposite case, opaque and centred.
    for (const forms::Label* l : {&first().Label1(13), &first().Label1(18), &second().Label1(1)}) {
        EXPECT_TRUE(l->design().transparent);
        EXPECT_EQ(l->design().align, Align::Left);
    }
    EXPECT_FALSE(first().Label2.design().transparent);
    EXPECT_EQ(first().Label2.design().align, Align::Centre);
    EXPECT_EQ(first().haikei.design().align, Align::Centre);
    EXPECT_EQ(first().hiduke.design().align, Align::Centre);
    EXPECT_FALSE(first().hiduke.multiLine());
}

TEST_F(Layout, TwelveBoutRowsByTheRowRule) {
    start();
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const bool onFirst = i < 6;
        // Both branches of the conditional need one common type. Casting the first to the base
        // class is enough, as the second then converts to it.
        forms::Window& w = onFirst ? static_cast<forms::Window&>(first()) : second();
        // Rows are 960 twips apart, and the count starts again on the second window. Bout index 8
        // lies at 1200 + 960 * 2 = 3120, bout index 5 at 2040 + 960 * 5 = 6840.
        const int y = onFirst ? 2040 + 960 * i : 1200 + 960 * (i - 6);
        const int mark2 = onFirst ? 11400 : 11520;
        // The comment box starts right under the 480 high winner box and ends at y + 480 + 375 = y
        // + 855, which leaves 105 twips before the next row.
        const Place row[] = {
            {"Label1", i, Kind::Label, kBoutCaptions[i], 120, y, 1335, 375, kSysBack, kWhite, true,
             14.25},
            {"match", i, Kind::TextBox, "", 1560, y, 2175, 495, kSysBack, kSysText, true, 9},
            {"champ", i, Kind::CheckBox, "", 3960, y, 255, 375, kGrey, kSysText, true, 0},
            {"winner", i, Kind::TextBox, "", 4320, y, 2175, 480, kSysBack, kSysText, true, 9.75},
            {"result", i, Kind::TextBox, "", 6720, y, 2175, 480, kSysBack, kSysText, true, 9.75},
            {"loser", i, Kind::TextBox, "", 9120, y, 2175, 480, kSysBack, kSysText, true, 9.75},
            {"champ2", i, Kind::CheckBox, "", mark2, y, 255, 375, kGrey, kSysText, true, 0},
            {"comment", i, Kind::TextBox, "", 4320, y + 480, 6975, 375, kSysBack, kSysText, true,
             9.75},
        };
        for (const Place& p : row)
            expectPlace(w, p);
        const auto align = [&](const char* name) { return w.find(name, i)->design().align; };
        const auto multi = [&](const char* name) { return w.find(name, i)->design().multiLine; };
        EXPECT_EQ(align("match"), Align::Left);
        for (const char* centred : {"winner", "result", "loser", "comment"})
            EXPECT_EQ(align(centred), Align::Centre) << centred;
        for (const char* name : {"match", "winner", "result", "loser"})
            EXPECT_TRUE(multi(name)) << name;
        // On screen the one-line comment becomes a QLineEdit, while winner and loser become
        // QPlainTextEdit.
        EXPECT_FALSE(multi("comment"));
    }
    // Indexes 0 to 5 are the bouts, 6 and 7 the 王者 captions, the others headings. The gap at 8 to
    // 11 is filled on the second window, where those numbers are bouts.
    EXPECT_EQ(labelIndexes(first()),
              (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(labelIndexes(second()), (std::set<int>{0, 1, 6, 7, 8, 9, 10, 11, 18, 19, 20, 21}));
    // The 18 labels of the first window and the 12 of the second make 30, so this list reaches
    // across both windows.
    EXPECT_EQ(first().captionLabels().size(), 30u);
}

TEST_F(Layout, MenuBarsWithEveryEntryTheirNamesAndStartingMarks) {
    openResults();
    expectMenus(first(), kFirstMenus);
    expectMenus(second(), kSecondMenus);
}

}  // namespace
