/*
 * Compares the entry window with tables of its intended places, colours, captions and fonts, kept
 * here apart from the window's own layout rows. One test needs no window and checks only the keys
 * and their order; the others open the window in an empty directory and look its controls up by
 * name or member. The window's own row is also read directly, for what showing the window changes.
 */
#include "tests/support/layout_row.h"
#include "tests/vornak/entry/entry_fixture.h"

namespace vornak {

namespace {

using forms::Align;
using forms::Kind;

constexpr BasicColour kSysBack = kSystemWindowBackground;
constexpr BasicColour kSysText = kSystemWindowText;

struct Place {
    const char* name;
    Kind kind;
    const char* caption;
    int left, top, width, height;
    BasicColour back, fore;
    bool visible;
};

// As designed; back is the face colour for buttons.
const Place kPlaces[] = {
    {"Image1", Kind::Picture, "", 1440, 120, 3870, 870, kSysBack, kSysText, true},
    {"Label1", Kind::Label, "大会名", 1080, 1140, 1455, 375, kSysBack, kWhite, true},
    {"Text2", Kind::TextBox, "", 2520, 1080, 3015, 375, 0x00C0FFFF, kSysText, true},
    {"List1", Kind::ListBox, "", 960, 1680, 1695, 3180, 0x00C0E0FF, kSysText, true},
    {"Command1", Kind::Button, "登録", 2880, 1680, 855, 375, 0x00C0C0FF, kSysText, true},
    {"Command3", Kind::Button, "削除", 2880, 2160, 855, 375, 0x00FFC0C0, kSysText, true},
    {"Command5", Kind::Button, "挿入", 2880, 2640, 855, 375, 0x0080C0FF, kSysText, true},
    {"Command2", Kind::Button, "全クリア", 2880, 3120, 855, 375, 0x00C0FFC0, kSysText, true},
    {"Command6", Kind::Button, "抽選", 2880, 3600, 855, 375, 0x0080FFFF, kSysText, true},
    {"Command4", Kind::Button, "表作成", 2880, 4080, 855, 375, 0x00FF80FF, kSysText, true},
    {"Command7", Kind::Button, "終了", 2880, 4560, 855, 375, 0x00FF8080, kSysText, true},
    {"Text1", Kind::TextBox, "", 3960, 1680, 1575, 375, 0x00C0C0FF, kSysText, true},
    {"List3", Kind::ListBox, "", 3960, 2280, 1695, 3180, 0x0080FFFF, kSysText, true},
    {"List2", Kind::ListBox, "", 3960, 2280, 1695, 3300, kSysBack, kSysText, false},
    {"Label3", Kind::Label, "登録者数", 960, 5125, 1215, 375, kSysBack, kWhite, true},
    {"Label2", Kind::Label, "", 2160, 5040, 495, 375, kWhite, kSysText, true},
};

struct Type {
    const char* name;
    forms::Font font;
};

const forms::Font kHeading{"ＨＧｺﾞｼｯｸE-PRO", 12.0, true, true, 128};
const forms::Font kButtons{"ＭＳ Ｐゴシック", 9.0, true, false, 128};
const forms::Font kLists{"ＭＳ Ｐゴシック", 9.75, true, false, 128};
const forms::Font kBoxes{"ＭＳ Ｐゴシック", 11.25, true, false, 128};

// Each control of kPlaces except Image1 has a row. An empty {} expects the name, size and styles
// of a default-constructed forms::Font.
const Type kTypes[] = {
    {"Label1", kHeading},   {"Label3", kHeading},   {"Text2", kBoxes},      {"Label2", kBoxes},
    {"List1", kLists},      {"List3", kLists},      {"Command1", kButtons}, {"Command3", kButtons},
    {"Command5", kButtons}, {"Command2", kButtons}, {"Command6", kButtons}, {"Command4", kButtons},
    {"Command7", kButtons}, {"Text1", {}},          {"List2", {}},
};

using Layout = EntryWindow;

// The window finds its rows by these keys while it is compiled.
TEST(EntryLayoutRows, AreTheKeysInTheirOrder) {
    // kEntryRows.at gives a position in entryLayout(), as used for Form1 below, so keys and rows
    // in different orders would hand a control another control's design.
    EXPECT_TRUE(rowsAre(entryLayout(), kEntryRows.keys));
}

TEST_F(Layout, ControlsStandWhereDesigned) {
    Form1& f = open();
    // The loop only proves that the listed controls exist; this count catches a control that was
    // added to the window but not to the table. A new control therefore needs a row in kPlaces.
    ASSERT_EQ(f.controls().size(), std::size(kPlaces));
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        forms::Control* c = f.find(p.name);
        // Ends the whole test on an unknown name, because the checks below go through the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind(), p.kind);
        // The designed caption is compared, not the current one: after a start without files
        // Label2 already shows "0", while its design is empty.
        EXPECT_EQ(c->design().caption, p.caption);
        EXPECT_EQ(c->left(), p.left);
        EXPECT_EQ(c->top(), p.top);
        EXPECT_EQ(c->width(), p.width);
        EXPECT_EQ(c->height(), p.height);
        EXPECT_EQ(c->backColour(), p.back);
        EXPECT_EQ(c->foreColour(), p.fore);
        EXPECT_EQ(c->visible(), p.visible);
    }
}

TEST_F(Layout, FontsAsDesigned) {
    Form1& f = open();
    for (const Type& t : kTypes) {
        SCOPED_TRACE(t.name);
        const forms::Font& font = f.find(t.name)->font();
        EXPECT_EQ(font.name, t.font.name);
        EXPECT_EQ(font.size, t.font.size);
        EXPECT_EQ(font.bold, t.font.bold);
        EXPECT_EQ(font.italic, t.font.italic);
        // Compared with 128 itself and not with the row, so the rows with {} do not depend on the
        // default charset of forms::Font.
        EXPECT_EQ(font.charset, 128);
    }
}

TEST_F(Layout, WindowBannerAndLabelStyles) {
    // The row is read because the opened window can no longer show the designed value: visible is
    // false here and true after show().
    const forms::ControlSpec& w = entryLayout()[kEntryRows.at("Form1")];
    EXPECT_EQ(w.kind, Kind::Window);
    EXPECT_FALSE(w.visible) << "show() makes it visible";
    Form1& f = open();
    EXPECT_EQ(f.caption(), "Vornak");
    EXPECT_EQ(f.left(), 1650);
    EXPECT_EQ(f.top(), 2205);
    EXPECT_EQ(f.width(), 6630);
    EXPECT_EQ(f.height(), 6060);
    EXPECT_EQ(f.backColour(), 0x00404040u);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(f.maximised());
    EXPECT_EQ(f.Image1.image(), ":/vornak/banner.jpg");

    // The two headings share one style, and the name in the message tells which of them failed.
    // Label2 is the opposite in border and transparency.
    for (const forms::Label* heading : {&f.Label1, &f.Label3}) {
        EXPECT_TRUE(heading->design().transparent) << heading->name();
        EXPECT_EQ(heading->design().align, Align::Centre) << heading->name();
        EXPECT_FALSE(heading->design().border) << heading->name();
    }
    EXPECT_TRUE(f.Label2.design().border);
    EXPECT_EQ(f.Label2.design().align, Align::Centre);
    EXPECT_FALSE(f.Label2.design().transparent);
}

}  // namespace

}  // namespace vornak
