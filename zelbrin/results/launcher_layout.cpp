/*
 * Builds the launcher's table of controls, in which Form4 finds each of its controls by name.
 */
#include "zelbrin/results/launcher_layout.h"

#include <array>

#include "zelbrin/shared/sheet_rows.h"

namespace zelbrin {

namespace {

using forms::ControlSpec;
using forms::Kind;

ControlSpec banner() {
    ControlSpec s = forms::placedRow(Kind::Picture, "Image1", 45, 120, 3930, 780);
    s.image = ":/zelbrin/banner.bmp";
    s.accessibleName = "Zelbrin";
    return s;
}

// The buttons share everything but name, caption, top and colour. The tops step by 720, which
// leaves 720 - 495 = 225 between one button and the next.
ControlSpec button(const char* name, const char* caption, int top, BasicColour face) {
    ControlSpec s = forms::placedRow(Kind::Button, name, 960, top, 2175, 495);
    s.caption = caption;
    s.back = face;
    s.font = rows::gothic(9.75);
    return s;
}

}  // namespace

std::span<const ControlSpec> launcherLayout() {
    // Static because the returned span only points at the array, which must outlive the call.
    static const std::array kLayout{
        rows::window("Form4", "Zelbrin", 4710, 2265, 4005, 3540, 0x000000C0, false),
        banner(),
        forms::tabStop(button("Command2", "結果登録", 1080, 0x00C0C0FF), 0),
        forms::tabStop(button("Command1", "カード登録", 1800, 0x00C0FFFF), 1),
        forms::tabStop(button("Command3", "終了", 2520, 0x00C0FFC0), 2),
    };
    return kLayout;
}

}  // namespace zelbrin
