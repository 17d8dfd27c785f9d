#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace qtforms {

// The window manager's frame around a top-level window, asked for before the window is first
// shown, so that the window goes on the screen at its final size. On X11 the answer comes while
// the program goes on building, from a window manager that answers frame requests; other
// platforms know their frames at once. Each platform has its half: window_frame_x11.cpp and
// window_frame_windows.cpp.

// Asks for the frame of a created window that is not yet on the screen, as it will be drawn
// maximised or not.
void askFrameOf(QWindow* window, bool maximised);
// The frame asked for, once the window manager has told it.
std::optional<QMargins> frameOf(QWindow* window);
// A window asked about as maximised is shown otherwise: the hint goes again.
void forgetMaximisedHint(QWindow* window);

// The frame round a plain top-level window that is not maximised, asked for at once with a
// window of its own that is never shown, so that the first window need not wait for its own
// answer; empty until the window manager has told it.
void askPlainFrame();
std::optional<QMargins> plainFrame();

}  // namespace qtforms
