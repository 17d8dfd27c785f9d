#include "zelbrin/card/card_layout.h"

#include <string>
#include <vector>

using forms::Align;
using forms::ControlSpec;
using forms::Font;
using forms::Kind;

namespace zelbrin {
namespace {

constexpr BasicColour kPanel = 0x00404040;

Font gothic(double size) {
    return {"ＭＳ Ｐゴシック", size, true, false, 128};
}

// Bout numbers as they are captioned: full-width digits.
std::string fullWidthNumber(int n) {
    static const char* const kDigits[] = {"０", "１", "２", "３", "４",
                                          "５", "６", "７", "８", "９"};
    std::string text;
    for (char c : std::to_string(n))
        text += kDigits[c - '0'];
    return text;
}

ControlSpec window() {
    ControlSpec s = forms::placedRow(Kind::Window, "Form3", 900, 645, 9735, 7860);
    s.back = 0x00808000;
    s.maximised = true;
    s.visible = false;  // show() makes it visible
    return s;
}

ControlSpec panel(const char* name, int left, int top, int width, int height) {
    ControlSpec s = forms::placedRow(Kind::Shape, name, left, top, width, height);
    s.back = kPanel;
    return s;
}

ControlSpec caption(int index, const std::string& text, int left, int top, int width,
                    double size = 14.25, Align align = Align::Left) {
    ControlSpec s = forms::placedRow(Kind::Label, "Label1", left, top, width, 375);
    s.index = index;
    s.caption = text;
    s.fore = kWhite;
    s.transparent = true;
    s.align = align;
    s.font = gothic(size);
    return s;
}

ControlSpec textBox(const char* name, int index, int left, int top, int width, int height,
                    double size, Align align, bool multiLine) {
    ControlSpec s = forms::placedRow(Kind::TextBox, name, left, top, width, height);
    s.index = index;
    s.font = gothic(size);
    s.align = align;
    s.multiLine = multiLine;
    return s;
}

ControlSpec checkBox(const char* name, int index, int left, int top) {
    ControlSpec s = forms::placedRow(Kind::CheckBox, name, left, top, 255, 375);
    s.index = index;
    s.back = kPanel;
    return s;
}

ControlSpec hidden(ControlSpec s) {
    s.visible = false;
    return s;
}

ControlSpec pictureName() {
    ControlSpec s = textBox("haikei", -1, 2160, 240, 2175, 375, 12, Align::Centre, false);
    s.back = 0x00C0FFFF;
    return hidden(s);
}

ControlSpec pictureNameCaption() {
    ControlSpec s = forms::placedRow(Kind::Label, "Label2", 2160, 0, 2175, 375);
    s.caption = "画像ファイル名";
    s.back = 0x00E0E0E0;
    s.align = Align::Centre;
    return hidden(s);
}

ControlSpec button(const char* name, const char* text, int left, int width) {
    ControlSpec s = forms::placedRow(Kind::Button, name, left, 2280, width, 375);
    s.caption = text;
    s.back = kSystemButtonFace;
    return hidden(s);
}

ControlSpec menu(const char* name, const char* text, const char* parent = "",
                 bool checked = false) {
    ControlSpec s = forms::placedRow(Kind::MenuItem, name);
    s.caption = text;
    s.parent = parent;
    s.checked = checked;
    return s;
}

std::vector<ControlSpec> build() {
    std::vector<ControlSpec> t{
        window(),
        panel("Shape5", 480, 120, 4095, 1575),
        panel("Shape4", 5880, 600, 3855, 615),
        panel("Shape1", 0, 1680, 12015, 6375),
    };
    for (int i = 0; i < kCardBouts; ++i)
        t.push_back(caption(i, "第" + fullWidthNumber(i + 1) + "試合", 120, cardRowTop(i), 1335));
    for (int i = 0; i < kCardBouts; ++i)
        t.push_back(caption(kVsLabels[static_cast<std::size_t>(i)], "ＶＳ", 7680, cardRowTop(i),
                            615, 14.25, Align::Centre));
    for (ControlSpec s : {
             caption(13, "開催日", 600, 240, 975),
             caption(15, "団体", 840, 720, 735),
             caption(22, "大会名", 600, 1200, 975),
             caption(16, "会場", 6000, 720, 735),
             caption(18, "試合名", 2160, 1680, 975),
             caption(19, "王者", 4440, 1680, 615, 11.25, Align::Centre),
             caption(21, "王者", 10920, 1680, 615, 11.25, Align::Centre),
             textBox("hiduke", -1, 1560, 240, 2175, 375, 12, Align::Centre, false),
             textBox("dantai", -1, 1560, 720, 2175, 375, 12, Align::Centre, false),
             textBox("taikai", -1, 1560, 1200, 2895, 375, 9.75, Align::Centre, false),
             textBox("kaijo", -1, 6720, 720, 2895, 375, 12, Align::Centre, false),
         })
        t.push_back(std::move(s));
    for (int i = 0; i < kCardBouts; ++i) {
        const int y = cardRowTop(i);
        t.push_back(textBox("match", i, 1560, y, 2415, 480, 9, Align::Left, i < 2));
        t.push_back(checkBox("champ", i, 4560, y));
        t.push_back(textBox("winner", i, 4920, y, 2175, 480, 9.75, Align::Centre, true));
        t.push_back(textBox("loser", i, 8760, y, 2175, 480, 9.75, Align::Centre, true));
        t.push_back(checkBox("champ2", i, 11160, y));
    }
    // Last, so that they stand in front of what they overlap.
    for (ControlSpec s : {
             pictureName(),
             pictureNameCaption(),
             hidden(forms::placedRow(Kind::FileList, "File1", 0, 0, 1575, 2250)),
             button("Command1", "キャンセル", 240, 1095),
             button("Command2", "削除", 360, 855),
             menu("mnufile", "ファイル"),
             menu("mnunew", "新規作成", "mnufile"),
             menu("mnuload", "読み込み", "mnufile"),
             menu("mnusave", "記録", "mnufile"),
             menu("mnudel", "削除", "mnufile"),
             menu("mnuhtm", "ＨＴＭＬ", "mnufile"),
             menu("mnuback", "背景"),
             menu("mnublack", "黒", "mnuback"),
             menu("mnublue", "青", "mnuback"),
             menu("mnugreen", "緑", "mnuback"),
             menu("mnupink", "ピンク", "mnuback"),
             menu("mnubgrnd", "ランダム", "mnuback"),
             menu("mnudefcolor", "設定色", "mnuback"),
             menu("mnufc", "文字色"),
             menu("mnufcwhite", "白", "mnufc"),
             menu("mnufcrnd", "ランダム", "mnufc"),
             menu("mnudeffcolor", "設定色", "mnufc"),
             menu("mnuhtmop", "HTMLオプション"),
             menu("mnuhtmcenter", "センター寄せ", "mnuhtmop"),
             menu("mnuon", "オン", "mnuhtmcenter", true),
             menu("mnuoff", "オフ", "mnuhtmcenter"),
             menu("mnupic", "背景画像", "mnuhtmop"),
             menu("mnushc", "試合表示色", "mnuhtmop"),
             menu("mnushcw", "白", "mnushc"),
             menu("mnushcd", "設定色", "mnushc", true),
             menu("mnuback2", "戻る"),
         })
        t.push_back(std::move(s));
    return t;
}

}  // namespace

std::span<const ControlSpec> cardLayout() {
    static const std::vector<ControlSpec> kLayout = build();
    return kLayout;
}

}  // namespace zelbrin
