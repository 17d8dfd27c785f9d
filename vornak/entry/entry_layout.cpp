/*
 * Describes the entry window and its controls as one constant table of rows. Small helpers fill in
 * what controls of a kind share, and wrappers then adjust a finished row by hiding it, naming it
 * or giving it a tab position. The table is built on the first call and reused after that.
 */
#include "vornak/entry/entry_layout.h"

#include <array>

namespace vornak {

using forms::Align;
using forms::ControlSpec;
using forms::Font;
using forms::Kind;
using forms::tabStop;

namespace {

Font gothic(double size) {
    return {"ＭＳ Ｐゴシック", size, true, false, 128};
}
Font captionFont() {
    return {"ＨＧｺﾞｼｯｸE-PRO", 12.0, true, true, 128};
}
Font systemFont() {
    return {};
}

ControlSpec window() {
    ControlSpec s = forms::placedRow(Kind::Window, "Form1", 1650, 2205, 6630, 6060);
    s.caption = "Vornak";
    s.back = 0x00404040;
    s.visible = false;  // show() makes it visible
    return s;
}

// The base of every row but the window's. Settings without a parameter here keep what placedRow
// gives them, until a caller changes them.
ControlSpec control(Kind kind, const char* name, const char* caption, int left, int top, int width,
                    int height, BasicColour back, BasicColour fore, const Font& font) {
    ControlSpec s = forms::placedRow(kind, name, left, top, width, height);
    s.caption = caption;
    s.back = back;
    s.fore = fore;
    s.font = font;
    return s;
}

// All buttons share one column and size. The tops in the table are 480 apart, which leaves a gap
// of 105 between buttons 375 high.
ControlSpec button(const char* name, const char* caption, int top, BasicColour face) {
    return control(Kind::Button, name, caption, 2880, top, 855, 375, face, kSystemWindowText,
                   gothic(9.0));
}

// The fixed width fits the columns: List1 ends at 960 + 1695 = 2655, before the buttons at 2880,
// which end at 3735, before the lists at 3960.
ControlSpec list(const char* name, int left, int top, int height, BasicColour back,
                 const Font& font) {
    return control(Kind::ListBox, name, "", left, top, 1695, height, back, kSystemWindowText, font);
}

ControlSpec heading(const char* name, const char* caption, int left, int top, int width) {
    ControlSpec s = control(Kind::Label, name, caption, left, top, width, 375,
                            kSystemWindowBackground, kWhite, captionFont());
    s.transparent = true;
    s.align = Align::Centre;
    return s;
}

ControlSpec picture() {
    ControlSpec s = control(Kind::Picture, "Image1", "", 1440, 120, 3870, 870,
                            kSystemWindowBackground, kSystemWindowText, systemFont());
    s.image = ":/vornak/banner.jpg";
    // The picture has no caption, so its accessible name is set here.
    s.accessibleName = "Vornak";
    return s;
}

// Takes the row by value and returns the changed copy, so that wrappers can be nested.
ControlSpec hidden(ControlSpec s) {
    s.visible = false;
    return s;
}

// Used for the text boxes and lists, whose captions are empty.
ControlSpec named(ControlSpec s, const char* accessibleName) {
    s.accessibleName = accessibleName;
    return s;
}

ControlSpec countLabel() {
    ControlSpec s = control(Kind::Label, "Label2", "", 2160, 5040, 495, 375, kWhite,
                            kSystemWindowText, gothic(11.25));
    s.border = true;
    s.align = Align::Centre;
    s.accessibleName = "登録者数";
    return s;
}

}  // namespace

std::span<const ControlSpec> entryLayout() {
    // Static because the returned span only points at the rows; a plain local array would be gone
    // when the caller reads them. Tab numbers do not follow the row order: they go from the
    // competition name (0) to the name box (1), its button (2) and the entry list (3). List2 lies
    // at the same place as List3, but is hidden and has no tab number.
    static const std::array kLayout{
        window(),
        picture(),
        heading("Label1", "大会名", 1080, 1140, 1455),
        tabStop(named(control(Kind::TextBox, "Text2", "", 2520, 1080, 3015, 375, 0x00C0FFFF,
                              kSystemWindowText, gothic(11.25)),
                      "大会名"),
                0),
        tabStop(named(list("List1", 960, 1680, 3180, 0x00C0E0FF, gothic(9.75)), "登録者"), 3),
        tabStop(button("Command1", "登録", 1680, 0x00C0C0FF), 2),
        tabStop(button("Command3", "削除", 2160, 0x00FFC0C0), 4),
        tabStop(button("Command5", "挿入", 2640, 0x0080C0FF), 5),
        tabStop(button("Command2", "全クリア", 3120, 0x00C0FFC0), 6),
        tabStop(button("Command6", "抽選", 3600, 0x0080FFFF), 7),
        tabStop(button("Command4", "表作成", 4080, 0x00FF80FF), 9),
        tabStop(button("Command7", "終了", 4560, 0x00FF8080), 10),
        tabStop(named(control(Kind::TextBox, "Text1", "", 3960, 1680, 1575, 375, 0x00C0C0FF,
                              kSystemWindowText, systemFont()),
                      "名前"),
                1),
        tabStop(named(list("List3", 3960, 2280, 3180, 0x0080FFFF, gothic(9.75)), "抽選順"), 8),
        named(hidden(list("List2", 3960, 2280, 3300, kSystemWindowBackground, systemFont())),
              "登録者の控え"),
        heading("Label3", "登録者数", 960, 5125, 1215),
        countLabel(),
    };
    return kLayout;
}

}  // namespace vornak
