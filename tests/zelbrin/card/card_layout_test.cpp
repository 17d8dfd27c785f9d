/*
 * Opens the card window in a fresh working directory and compares its controls with places,
 * colours, fonts, captions and order written out here as plain numbers. The expect helpers check
 * one control at a time, and the tables feed them rows that follow no formula, while the bout rows
 * are computed from their index. Each CardLayout test opens its own window, so none depends on
 * what another did. Placed values are read through design() where the running window may show
 * something else.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/layout_row.h"
#include "tests/zelbrin/card/card_fixture.h"

using forms::Align;
using forms::Kind;
using zelbrin::Form3;

namespace {

// Places and sizes are left, top, width, height. The trace adds name and index, such as
// Label1(17), because the callers loop over many controls and a bare number would not tell which
// one failed.
void expectBox(const forms::Control& c, int left, int top, int width, int height) {
    SCOPED_TRACE(c.name() + "(" + std::to_string(c.index()) + ")");
    EXPECT_EQ(c.left(), left);
    EXPECT_EQ(c.top(), top);
    EXPECT_EQ(c.width(), width);
    EXPECT_EQ(c.height(), height);
}

void expectGothic(const forms::Control& c, double size) {
    SCOPED_TRACE(c.name() + "(" + std::to_string(c.index()) + ")");
    EXPECT_EQ(c.font().name, "ＭＳ Ｐゴシック");
    // Sizes are compared exactly; 9.75, 11.25 and 14.25 are whole quarters, which a double holds
    // without rounding.
    EXPECT_EQ(c.font().size, size);
    EXPECT_TRUE(c.font().bold);
    EXPECT_EQ(c.font().charset, 128);
}

void expectCaptionLabel(const forms::Label& l, const std::string& caption, Align align,
                        double size) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(l.caption(), caption);
    // The placed colour is checked, not foreColour(), which follows the card's text colour.
    EXPECT_EQ(l.design().fore, kWhite);
    EXPECT_TRUE(l.design().transparent);
    EXPECT_EQ(l.design().align, align);
    expectGothic(l, size);
}

struct Header {
    int index;
    const char* caption;
    int left, top, width;
    double size;
    Align align;
};

// The seven Label1 elements that belong to no bout row. Their indexes fill the gaps left by the
// bout captions (0 to 11) and the ＶＳ labels. Height is not listed, as all of them are 375 high.
const Header kHeaders[] = {
    {13, "開催日", 600, 240, 975, 14.25, Align::Left},
    {15, "団体", 840, 720, 735, 14.25, Align::Left},
    {22, "大会名", 600, 1200, 975, 14.25, Align::Left},
    {16, "会場", 6000, 720, 735, 14.25, Align::Left},
    {18, "試合名", 2160, 1680, 975, 14.25, Align::Left},
    {19, "王者", 4440, 1680, 615, 11.25, Align::Centre},
    {21, "王者", 10920, 1680, 615, 11.25, Align::Centre},
};

// Entry i is the caption of Label1(i), so bout 1 is at 0. The digits are full-width and must match
// as such.
const char* const kBoutCaptions[] = {"第１試合", "第２試合",   "第３試合",   "第４試合",
                                     "第５試合", "第６試合",   "第７試合",   "第８試合",
                                     "第９試合", "第１０試合", "第１１試合", "第１２試合"};

struct Menu {
    const char* name;
    const char* caption;
    // Name of the menu this item hangs under, empty for one on the menu bar.
    const char* parent;
};

// The order counts: entry k is compared with the k-th menu item among the window's controls. A
// parent stands before its children.
const Menu kMenus[] = {
    {"mnufile", "ファイル", ""},
    {"mnunew", "新規作成", "mnufile"},
    {"mnuload", "読み込み", "mnufile"},
    {"mnusave", "記録", "mnufile"},
    {"mnudel", "削除", "mnufile"},
    {"mnuhtm", "ＨＴＭＬ", "mnufile"},
    {"mnuback", "背景", ""},
    {"mnublack", "黒", "mnuback"},
    {"mnublue", "青", "mnuback"},
    {"mnugreen", "緑", "mnuback"},
    {"mnupink", "ピンク", "mnuback"},
    {"mnubgrnd", "ランダム", "mnuback"},
    {"mnudefcolor", "設定色", "mnuback"},
    {"mnufc", "文字色", ""},
    {"mnufcwhite", "白", "mnufc"},
    {"mnufcrnd", "ランダム", "mnufc"},
    {"mnudeffcolor", "設定色", "mnufc"},
    {"mnuhtmop", "HTMLオプション", ""},
    {"mnuhtmcenter", "センター寄せ", "mnuhtmop"},
    {"mnuon", "オン", "mnuhtmcenter"},
    {"mnuoff", "オフ", "mnuhtmcenter"},
    {"mnupic", "背景画像", "mnuhtmop"},
    {"mnushc", "試合表示色", "mnuhtmop"},
    {"mnushcw", "白", "mnushc"},
    {"mnushcd", "設定色", "mnushc"},
    {"mnuback2", "戻る", ""},
};

}  // namespace

using CardLayout = CardTest;

// The window finds its rows by these keys while it is compiled.
TEST(CardLayoutRows, AreTheKeysInTheirOrder) {
    // This needs no window, so it is a plain TEST. It has a suite name of its own because
    // GoogleTest does not let TEST and TEST_F share one.
    EXPECT_TRUE(rowsAre(zelbrin::cardLayout(), zelbrin::kCardRows.keys));
}

TEST_F(CardLayout, WindowIsUncaptionedAndMaximisedOverThreeDarkPanels) {
    Form3& card = open();
    EXPECT_EQ(card.caption(), "");
    EXPECT_TRUE(card.maximised());
    EXPECT_TRUE(card.visible());
    expectBox(card, 900, 645, 9735, 7860);
    // Colours hold blue in the high byte and red in the low one, so 0x00808000 is blue 128, green
    // 128, red 0. The placed colour is read because opening the window takes its current colours
    // from ropt.txt.
    EXPECT_EQ(card.design().back, 0x00808000u);
    expectBox(card.Shape5, 480, 120, 4095, 1575);
    expectBox(card.Shape4, 5880, 600, 3855, 615);
    expectBox(card.Shape1, 0, 1680, 12015, 6375);
    for (const forms::Shape* s : {&card.Shape5, &card.Shape4, &card.Shape1})
        EXPECT_EQ(s->backColour(), 0x00404040u) << s->name();
    // Panels lie behind everything: they come first.
    EXPECT_EQ(card.controls()[0], &card.Shape5);
    EXPECT_EQ(card.controls()[2], &card.Shape1);
}

TEST_F(CardLayout, Label1HoldsExactlyThe31BoutVsAndHeaderLabels) {
    Form3& card = open();
    std::set<int> indexes;
    for (const forms::Control* c : card.controls())
        if (c->name() == "Label1")
            indexes.insert(c->index());
    std::set<int> all;
    for (int i = 0; i <= 30; ++i)
        all.insert(i);
    // Twelve captions, twelve ＶＳ labels and seven headers make the 31. Comparing whole sets
    // catches a missing index as well as an extra one.
    EXPECT_EQ(indexes, all);

    for (const Header& h : kHeaders) {
        expectBox(card.Label1(h.index), h.left, h.top, h.width, 375);
        expectCaptionLabel(card.Label1(h.index), h.caption, h.align, h.size);
    }
}

TEST_F(CardLayout, BoutRowsFollowTheRowRule) {
    Form3& card = open();
    // Index of the ＶＳ label in each bout row. It is not a fixed offset: row 2 uses Label1(17),
    // since 15 and 16 are headers.
    const int vs[] = {12, 14, 17, 20, 23, 24, 25, 26, 27, 28, 29, 30};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Rows are 480 apart, the height of the text boxes, so these touch without overlapping.
        // The last row starts at 2040 + 480 * 11 = 7320 and ends at 7800, inside Shape1, which
        // reaches 8055.
        const int y = 2040 + 480 * i;
        expectBox(card.Label1(i), 120, y, 1335, 375);
        expectCaptionLabel(card.Label1(i), kBoutCaptions[i], Align::Left, 14.25);
        expectBox(card.Label1(vs[i]), 7680, y, 615, 375);
        expectCaptionLabel(card.Label1(vs[i]), "ＶＳ", Align::Centre, 14.25);

        expectBox(card.match(i), 1560, y, 2415, 480);
        // Only the first two bouts take a match name of several lines; the side boxes take them in
        // every row.
        EXPECT_EQ(card.match(i).multiLine(), i < 2);
        EXPECT_EQ(card.match(i).design().align, Align::Left);
        expectGothic(card.match(i), 9);
        for (forms::TextBox* side : {&card.winner(i), &card.loser(i)}) {
            EXPECT_TRUE(side->multiLine());
            EXPECT_EQ(side->design().align, Align::Centre);
            expectGothic(*side, 9.75);
            // A side gets the champion colour while its mark is 1; with the marks still 0 the
            // plain window background is expected.
            EXPECT_EQ(side->backColour(), kSystemWindowBackground);
        }
        expectBox(card.winner(i), 4920, y, 2175, 480);
        expectBox(card.loser(i), 8760, y, 2175, 480);
        expectBox(card.champ(i), 4560, y, 255, 375);
        expectBox(card.champ2(i), 11160, y, 255, 375);
        for (forms::CheckBox* box : {&card.champ(i), &card.champ2(i)}) {
            EXPECT_EQ(box->backColour(), 0x00404040u);
            EXPECT_EQ(box->caption(), "");
            EXPECT_EQ(box->value(), 0);
        }
    }
}

TEST_F(CardLayout, HeaderFieldsPictureNameAndFilePanel) {
    Form3& card = open();
    struct Box {
        forms::TextBox* box;
        int left, top, width;
        double size;
    };
    for (const Box& b :
         {Box{&card.hiduke, 1560, 240, 2175, 12}, Box{&card.dantai, 1560, 720, 2175, 12},
          Box{&card.taikai, 1560, 1200, 2895, 9.75}, Box{&card.kaijo, 6720, 720, 2895, 12}}) {
        expectBox(*b.box, b.left, b.top, b.width, 375);
        expectGothic(*b.box, b.size);
        EXPECT_EQ(b.box->design().align, Align::Centre);
        EXPECT_FALSE(b.box->multiLine());
        EXPECT_TRUE(b.box->visible());
        EXPECT_EQ(b.box->text(), "");
    }

    expectBox(card.haikei, 2160, 240, 2175, 375);
    EXPECT_FALSE(card.haikei.visible());
    EXPECT_EQ(card.haikei.backColour(), 0x00C0FFFFu);
    EXPECT_EQ(card.haikei.design().align, Align::Centre);
    expectGothic(card.haikei, 12);
    expectBox(card.Label2, 2160, 0, 2175, 375);
    EXPECT_EQ(card.Label2.caption(), "画像ファイル名");
    EXPECT_FALSE(card.Label2.visible());
    EXPECT_EQ(card.Label2.backColour(), 0x00E0E0E0u);
    EXPECT_FALSE(card.Label2.design().transparent);
    EXPECT_EQ(card.Label2.design().align, Align::Centre);
    EXPECT_EQ(card.Label2.font().name, "");

    expectBox(card.File1, 0, 0, 1575, 2250);
    // The two buttons overlap: Command2 spans 360 to 1215, within Command1's 240 to 1335, at the
    // same top.
    expectBox(card.Command1, 240, 2280, 1095, 375);
    expectBox(card.Command2, 360, 2280, 855, 375);
    EXPECT_EQ(card.Command1.caption(), "キャンセル");
    EXPECT_EQ(card.Command2.caption(), "削除");
    // The casts give the list one element type, without which the loop could not deduce it.
    for (const forms::Control* c :
         {static_cast<forms::Control*>(&card.File1), static_cast<forms::Control*>(&card.Command1),
          static_cast<forms::Control*>(&card.Command2)}) {
        EXPECT_FALSE(c->visible()) << c->name();
        EXPECT_EQ(c->font().name, "") << c->name();
    }
    // The picture name and the file panel stand in front of what they overlap.
    const auto& all = card.controls();
    // Controls are listed from back to front, so a later position means nearer the front.
    const auto at = [&](const forms::Control* c) { return std::find(all.begin(), all.end(), c); };
    EXPECT_GT(at(&card.haikei), at(&card.hiduke));
    // The overlap is small: File1 ends at 1575 across and 2250 down, while match(0) begins at 1560
    // and 2040.
    EXPECT_GT(at(&card.File1), at(&card.match(0)));
}

TEST_F(CardLayout, MenusCarryTheirNamesAndCaptions) {
    Form3& card = open();
    std::vector<std::string> order;
    for (const forms::Control* c : card.controls())
        if (c->kind() == Kind::MenuItem)
            order.push_back(c->name());
    // Stops here on a different count, because order[k] below would otherwise read past the end.
    ASSERT_EQ(order.size(), std::size(kMenus));
    for (std::size_t k = 0; k < std::size(kMenus); ++k) {
        const Menu& m = kMenus[k];
        SCOPED_TRACE(m.name);
        EXPECT_EQ(order[k], m.name);
        const auto* item = dynamic_cast<const forms::MenuItem*>(card.find(m.name));
        // The cast gives null both for an unknown name and for a control that is no menu item, so
        // the test must stop before using it.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->caption(), m.caption);
        EXPECT_EQ(item->menu(), m.parent);
        EXPECT_TRUE(item->enabled());
        // Made a std::string so that == compares the text rather than two pointers.
        const std::string name = m.name;
        EXPECT_EQ(item->checked(), name == "mnuon" || name == "mnushcd");
    }
}
