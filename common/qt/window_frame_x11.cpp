/*
 * Asks an X11 window manager for a window's frame and reads the answer later. The question is an
 * event sent to the root window, and the answer is a property that turns up on the window itself,
 * so askFrameOf returns without waiting and frameOf gives nothing until the property is there.
 * Both work through one shared record of connection and atoms. The plain frame uses the same two
 * calls on a hidden window and keeps the answer.
 */
#include "common/qt/window_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace qtforms {

namespace {

// Indexes into the atoms, in the same order as kNames below; kAtoms is their count.
enum Atom { kRequestFrame, kFrame, kState, kMaximisedHorz, kMaximisedVert, kAtoms };

struct X11 {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    std::array<xcb_atom_t, kAtoms> atoms{};
};

// The connection and the atoms, asked for once in one round trip; null off X11.
const X11* x11() {
    // Worked out on the first call and kept, failure included, so the first call must come after
    // the application object exists.
    static const X11 found = [] {
        X11 x;
        auto* app =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!app || !app->connection())
            return x;
        static constexpr std::array<const char*, kAtoms> kNames{
            "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_WM_STATE",
            "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"};
        xcb_connection_t* c = app->connection();
        // All requests go out before the first reply is read; asking and reading in turn would
        // cost a round trip for each name.
        std::array<xcb_intern_atom_cookie_t, kAtoms> cookies{};
        for (int i = 0; i < kAtoms; ++i)
            cookies[i] =
                xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(kNames[i])), kNames[i]);
        for (int i = 0; i < kAtoms; ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
            if (!reply)
                return x;
            x.atoms[i] = reply->atom;
            std::free(reply);
        }
        x.root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        // Set last: an early return leaves it null, which x11() reports as no X11.
        x.connection = c;
        return x;
    }();
    return found.connection ? &found : nullptr;
}

// The handle is checked first because winId() would otherwise create the native window.
xcb_window_t nativeOf(QWindow* window) {
    return window && window->handle() ? static_cast<xcb_window_t>(window->winId()) : 0;
}

}  // namespace

void askFrameOf(QWindow* window, bool maximised) {
    const X11* x = x11();
    const xcb_window_t w = nativeOf(window);
    if (!x || !w)
        return;
    // The frame of a maximised window has no borders; the window manager reads the state here.
    if (maximised) {
        const std::array<xcb_atom_t, 2> state{x->atoms[kMaximisedHorz], x->atoms[kMaximisedVert]};
        // Sent ahead of the request on the same connection, so the state is already on the window
        // when the window manager gets to the question.
        xcb_change_property(x->connection, XCB_PROP_MODE_REPLACE, w, x->atoms[kState],
                            XCB_ATOM_ATOM, 32, state.size(), state.data());
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = x->atoms[kRequestFrame];
    // The event goes to the root, where the window manager listens with these masks; event.window
    // names the window that is meant.
    xcb_send_event(x->connection, 0, x->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    // xcb only queues requests; unflushed, the question could sit in the buffer while the program
    // goes on building.
    xcb_flush(x->connection);
}

std::optional<QMargins> frameOf(QWindow* window) {
    if (!window || !window->handle())
        return std::nullopt;
    const X11* x = x11();
    // Elsewhere the platform knows its frames itself.
    if (!x)
        return window->frameMargins();
    const xcb_window_t w = nativeOf(window);
    // Waits for the X server only, not for the window manager. The property is left in place, so
    // it can be read again.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x->connection,
        xcb_get_property(x->connection, 0, w, x->atoms[kFrame], XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> frame;
    // A property not yet set comes back with no type and fails here.
    if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 && reply->value_len == 4) {
        // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 24, 3
        // becomes QMargins(1, 24, 2, 3).
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // left, right, top, bottom
        frame = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                         static_cast<int>(v[3]));
    }
    std::free(reply);
    return frame;
}

namespace {

struct PlainFrame {
    QWindow* asking = nullptr;
    std::optional<QMargins> told;
};

PlainFrame& plain() {
    static PlainFrame frame;
    return frame;
}

}  // namespace

void askPlainFrame() {
    PlainFrame& p = plain();
    // One question is enough: nothing is sent while it is open or once it is answered.
    if (p.asking || p.told || !x11())
        return;
    p.asking = new QWindow;
    p.asking->create();
    askFrameOf(p.asking, false);
}

std::optional<QMargins> plainFrame() {
    PlainFrame& p = plain();
    if (!p.told && p.asking) {
        // A frame of all zeros counts as no answer yet; the hidden window stays and the next call
        // looks again.
        if (const std::optional<QMargins> frame = frameOf(p.asking); frame && !frame->isNull()) {
            p.told = frame;
            delete std::exchange(p.asking, nullptr);
        }
    }
    return p.told;
}

void forgetMaximisedHint(QWindow* window) {
    const X11* x = x11();
    const xcb_window_t w = nativeOf(window);
    if (!x || !w)
        return;
    // Takes away the whole state property, not just the two maximised atoms.
    xcb_delete_property(x->connection, w, x->atoms[kState]);
}

}  // namespace qtforms
