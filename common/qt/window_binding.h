#pragma once

#include <QMainWindow>
#include <unordered_map>
#include <vector>

#include "common/forms/content_box.h"
#include "common/forms/window.h"
#include "common/qt/control_binding.h"

namespace qtforms {

class Announcer;
class ClientArea;
class FocusOrder;
class WindowBinding;

// The top-level widget of one window model: menu bar on top, client area below.
class TopLevel : public QMainWindow {
  public:
    TopLevel() = default;
    void setBinding(WindowBinding* binding) { binding_ = binding; }
    bool closing() const { return closing_; }
    // The window on the desktop, before it is shown.
    void createWindow() { create(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    WindowBinding* binding_ = nullptr;
    bool closing_ = false;
};

// The binding of one control placed in a client area (timers are owned by `owner`); null for
// windows and menu items.
ControlBinding* bindControl(forms::Control& control, Twips twips, QWidget* clientArea,
                            QObject* owner);

// Binds a window model and every control it holds. A maximised window scales its layout to
// fit its client area, until Ctrl+0 switches it to its actual size and back. Lives as a child of
// its top-level widget, so both go together once the window closes.
class WindowBinding : public ControlBinding {
  public:
    // Builds the widgets for a window that has just opened, or ahead for a closed window in the
    // state its opening starts from; nothing is shown. The window manager is asked for its frame
    // meanwhile.
    static WindowBinding* open(forms::Window& window, Twips twips);
    // Lets go of the window's notices, which the base's destructor cannot reach.
    ~WindowBinding() override { detach(); }
    // The rest of preparing, a moment later: the size the window will have on the screen, its
    // fit, and a picture of it drawn into the surface it will be shown from, so that its fonts,
    // text layouts, glyphs and that surface's memory are ready for its first frame.
    void finishPreparing();
    bool readyToShow() const { return preparedAhead_; }

    TopLevel* topLevel() const { return top_; }
    ClientArea* clientArea() const { return client_; }
    QWidget* widget() const override { return top_; }
    ControlBinding* bindingFor(const forms::Control& control) const;
    // Where the controls are placed now: the screen's twips, scaled while the window fits.
    Twips controlTwips() const { return twips_.scaled(scale_); }
    void toggleFit();

    // Tells a screen reader this text, from this window.
    void announce(const QString& text);

    // Shows the window as the model says (maximised or not) and brings it to the front.
    void raise();
    // Lets go of every model and closes the widget; it is deleted once control is back in
    // the event loop, so a handler of this very window may close it.
    void tearDown();

    // From the top-level widget.
    void userClosed();
    void resized();
    void moved();
    void shown();

  protected:
    void sync() override;
    void listenToModel(bool listening) override;
    QObject* signalSource() const override { return nullptr; }
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Geometry {
        int left = 0, top = 0, width = 0, height = 0;
        bool operator==(const Geometry&) const = default;
    };
    WindowBinding(forms::Window& window, Twips twips, TopLevel* top);
    void build();
    void applyGeometry(const Geometry& outer);
    void fitFrame();
    void fitContent();
    void checkSettled();
    bool settled() const;
    void armTimers();

    TopLevel* top_;
    ClientArea* client_;
    Announcer* announcer_;
    std::vector<ControlBinding*> controls_;
    std::unordered_map<const forms::Control*, ControlBinding*> byModel_;
    FocusOrder* focus_ = nullptr;
    Geometry requested_;  // outer geometry last asked for by the program
    Geometry known_;      // what the model holds, as applied or measured
    bool frameFitted_ = false;
    bool shown_ = false;
    bool appliedMaximised_ = false;
    bool timersArmed_ = false;
    bool preparedAhead_ = false;
    bool hintedMaximised_ = false;  // told the window manager before it was shown
    QMargins toldFrame_;            // the frame the window manager told before the first map
    forms::ContentBox content_;
    bool fitting_ = true;
    double scale_ = 1.0;
};

}  // namespace qtforms
