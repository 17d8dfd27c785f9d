#pragma once

#include <string>
#include <vector>

#include "common/forms/control.h"
#include "common/forms/desktop.h"

namespace forms {

class Picture;
class MenuItem;
class Window;

// Hears what becomes of a window's content; the recovery store listens here, window logic never
// does.
class WindowListener {
  public:
    virtual ~WindowListener() = default;
    // After the window's Load.
    virtual void windowOpened(Window& window) = 0;
    // Any change of the window or one of its controls, made by the person or the program.
    virtual void windowChanged(Window& window) = 0;
    // The content needs no keeping as it stands: it was saved, or emptied on purpose.
    virtual void windowSettled(Window& window) = 0;
    // A close of the window, after its Unload.
    virtual void windowClosed(Window& window) = 0;
    // The window object is going away, closed or not.
    virtual void windowGone(Window& window) = 0;
};

// A top-level window. Its controls register themselves in declaration order.
class Window : public Captioned {
  public:
    Window(Desktop& desktop, ControlSpec row);
    ~Window() override;

    Desktop& desktop() const { return desktop_; }

    bool isOpen() const { return open_; }
    // Opens a closed window first (its Load runs), shows it and brings it to the front.
    void show();
    // Opens a closed window without showing it.
    void load();
    void close();
    // A closed window that was open before goes back to its layout now, as its next opening
    // would do first, so that what shows it can be built ahead from that state.
    void forgetClosedContent();

    bool maximised() const { return maximised_; }
    void setMaximised(bool m);
    // Fitted to the screen, this window takes the scale of `other` (which outlives it), so
    // that two halves of one sheet show alike.
    void shareScaleOf(const Window& other) { scaleOf_ = &other; }
    const Window* scaleOf() const { return scaleOf_; }

    // How the focus mark is drawn: Mode while a mode of the window changes what a click or a key
    // on its controls does, as the board's rename mode does.
    enum class FocusMark { Plain, Mode };
    FocusMark focusMark() const { return focusMark_; }
    void setFocusMark(FocusMark mark);

    // Setting the back colour repaints the window and erases the drawing surface.
    void setBackColour(BasicColour c) override;

    struct PaintedPicture {
        const Picture* picture;
        int x, y;  // twips from the top-left of the client area
    };
    // Paints at the picture's own size, each pixel ANDed with what is there.
    void paintPicture(const Picture& picture, int x, int y);
    const std::vector<PaintedPicture>& surface() const { return surface_; }
    // For the binding, beside onModelChanged: the surface has just been erased, so that what
    // keeps pictures of it lets them go.
    std::function<void()> onSurfaceErased;

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const std::string& name, int index = -1) const;

    std::function<void()> Load;
    std::function<void()> Unload;

    void resetToDesign() override;

    void setListener(WindowListener* listener) { listener_ = listener; }
    WindowListener* listener() const { return listener_; }
    // The window's content is now in the person's files, or was emptied on purpose; of a window
    // whose files hold only part of it, that it has just written them.
    void settle();

  private:
    friend class Control;
    void contentChanged() {
        if (listener_)
            listener_->windowChanged(*this);
    }
    void attach(Control* c) { controls_.push_back(c); }
    void detach(Control* c);
    void eraseSurface();

    Desktop& desktop_;
    bool open_ = false;
    bool loading_ = false;
    bool closing_ = false;
    bool loadedBefore_ = false;
    bool maximised_;
    const Window* scaleOf_ = nullptr;
    FocusMark focusMark_ = FocusMark::Plain;
    std::vector<PaintedPicture> surface_;
    std::vector<Control*> controls_;
    WindowListener* listener_ = nullptr;
};

}  // namespace forms
