#include "common/qt/window_binding.h"

#include <QAccessible>
#include <QBackingStore>
#include <QCloseEvent>
#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "common/forms/controls.h"
#include "common/qt/announcer.h"
#include "common/qt/button_binding.h"
#include "common/qt/check_box_binding.h"
#include "common/qt/client_area.h"
#include "common/qt/convert.h"
#include "common/qt/focus_order.h"
#include "common/qt/label_binding.h"
#include "common/qt/list_bindings.h"
#include "common/qt/menu_binding.h"
#include "common/qt/painted_bindings.h"
#include "common/qt/picture_binding.h"
#include "common/qt/text_box_binding.h"
#include "common/qt/timer_binding.h"
#include "common/qt/window_frame.h"

namespace qtforms {

namespace {

// Timers start at the latest this long after the first show, settled or not.
constexpr int kSettleLimitMs = 500;
// How far a maximised frame may fall short of the screen's free area.
constexpr int kMaximisedSlack = 32;
// The height of each band of a prepared window's picture drawn off the screen, in pixels.
constexpr int kPreparedBand = 128;

}  // namespace

void TopLevel::closeEvent(QCloseEvent* event) {
    if (binding_) {
        closing_ = true;
        binding_->userClosed();
        closing_ = false;
    }
    event->accept();
}

void TopLevel::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (binding_)
        binding_->resized();
}

void TopLevel::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (binding_)
        binding_->moved();
}

void TopLevel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (binding_)
        binding_->shown();
}

WindowBinding* WindowBinding::open(forms::Window& window, Twips twips) {
    auto* top = new TopLevel;
    // A window on the desktop shows in what assistive tools read, hidden or not; while one reads,
    // the window is made only when it opens.
    const bool early = !QAccessible::isActive();
    if (early) {
        top->createWindow();
        askFrameOf(top->windowHandle(), window.maximised());
    }
    auto* binding = new WindowBinding(window, twips, top);
    binding->hintedMaximised_ = early && window.maximised();
    binding->build();
    return binding;
}

void WindowBinding::finishPreparing() {
    auto* w = as<forms::Window>();
    if (preparedAhead_ || shown_ || !w)
        return;
    preparedAhead_ = true;
    const QScreen* screen = top_->screen();
    const std::optional<QMargins> frame = frameOf(top_->windowHandle());
    if (w->maximised() && screen && frame) {
        top_->setGeometry(screen->availableGeometry().marginsRemoved(*frame));
    } else if (w->maximised()) {
        // Where the window will stand is not known: it is fitted once it is shown.
        return;
    }
    // A hidden window is laid out only when it is shown or drawn. Drawing one pixel gives the
    // menu bar and the client area the sizes they will show with, before fitContent reads them.
    const qreal density = top_->devicePixelRatioF();
    QImage band(1, 1, QImage::Format_ARGB32_Premultiplied);
    top_->render(&band, QPoint(), QRegion(0, 0, 1, 1));
    fitContent();
    // Into the surface the window will be shown from, so that its memory is there when the
    // window is first painted.
    const QSize size = top_->size();
    if (QBackingStore* store = top_->backingStore()) {
        const QRect all(QPoint(), size);
        store->resize(size);
        store->beginPaint(all);
        top_->render(store->paintDevice(), QPoint(), all);
        store->endPaint();
        return;
    }
    // Otherwise band by band, so that the picture never needs the memory of the whole window.
    band =
        QImage(QSize(size.width(), kPreparedBand) * density, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(density);
    for (int y = 0; y < size.height(); y += kPreparedBand)
        top_->render(&band, QPoint(0, -y), QRegion(0, y, size.width(), kPreparedBand));
}

WindowBinding::WindowBinding(forms::Window& window, Twips twips, TopLevel* top)
    : ControlBinding(window, twips, top),
      top_(top),
      client_(new ClientArea(twips, top)),
      announcer_(new Announcer(top)) {
    top_->setCentralWidget(client_);
    top_->setBinding(this);
    client_->setWindow(&window);
}

ControlBinding* bindControl(forms::Control& c, Twips twips, QWidget* clientArea, QObject* owner) {
    if (auto* label = dynamic_cast<forms::Label*>(&c))
        return new LabelBinding(*label, twips, clientArea);
    if (auto* button = dynamic_cast<forms::Button*>(&c))
        return new ButtonBinding(*button, twips, clientArea);
    if (auto* check = dynamic_cast<forms::CheckBox*>(&c))
        return new CheckBoxBinding(*check, twips, clientArea);
    if (auto* text = dynamic_cast<forms::TextBox*>(&c))
        return new TextBoxBinding(*text, twips, clientArea);
    if (auto* list = dynamic_cast<forms::ListBox*>(&c))
        return new ListBoxBinding(*list, twips, clientArea);
    if (auto* files = dynamic_cast<forms::FileList*>(&c))
        return new FileListBinding(*files, twips, clientArea);
    if (auto* picture = dynamic_cast<forms::Picture*>(&c))
        return new PictureBinding(*picture, twips, clientArea);
    if (auto* line = dynamic_cast<forms::Line*>(&c))
        return new LineBinding(*line, twips, clientArea);
    if (auto* shape = dynamic_cast<forms::Shape*>(&c))
        return new ShapeBinding(*shape, twips, clientArea);
    if (auto* timer = dynamic_cast<forms::Timer*>(&c))
        return new TimerBinding(*timer, twips, owner);
    return nullptr;
}

void WindowBinding::build() {
    auto& window = *as<forms::Window>();
    content_ = forms::fittedBox(window);
    std::vector<forms::MenuItem*> menus;
    for (forms::Control* c : window.controls()) {
        if (auto* item = dynamic_cast<forms::MenuItem*>(c))
            menus.push_back(item);
        ControlBinding* b = bindControl(*c, twips_, client_, this);
        if (!b)
            continue;
        // A click on a control is never a click on the window behind it.
        if (QWidget* w = b->widget())
            w->setAttribute(Qt::WA_NoMousePropagation);
        controls_.push_back(b);
    }
    if (!menus.empty()) {
        for (MenuItemBinding* b : buildMenus(top_->menuBar(), menus, twips_, top_))
            controls_.push_back(b);
        addMenuBarKeys(top_);
    }
    for (ControlBinding* b : controls_) {
        byModel_[b->model()] = b;
        b->attach();
    }
    focus_ = new FocusOrder(window, top_, controls_, this);
    requested_ = known_ = {window.left(), window.top(), window.width(), window.height()};
    applyGeometry(requested_);
    appliedMaximised_ = window.maximised();
    attach();
    client_->resized = [this] { fitContent(); };
    auto* actualSize = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), top_);
    connect(actualSize, &QShortcut::activated, this, [this] { toggleFit(); });
    fitContent();
}

void WindowBinding::announce(const QString& text) {
    announcer_->announce(text);
}

void WindowBinding::toggleFit() {
    auto* w = as<forms::Window>();
    if (!w || !w->maximised())
        return;
    fitting_ = !fitting_;
    fitContent();
}

// s = the smaller of client width / content width and client height / content height.
void WindowBinding::fitContent() {
    auto* w = as<forms::Window>();
    if (!w)
        return;
    double s = 1.0;
    const QSize client = client_->size();
    if (w->maximised() && fitting_ && !content_.empty() && !client.isEmpty()) {
        const double wide = content_.width * twips_.dpiX / 1440.0;
        const double high = content_.height * twips_.dpiY / 1440.0;
        s = std::min(client.width() / wide, client.height() / high);
    }
    if (s == scale_)
        return;
    scale_ = s;
    const Twips scaled = controlTwips();
    client_->setTwips(scaled);
    for (ControlBinding* b : controls_)
        b->setTwips(scaled);
    resized();
}

ControlBinding* WindowBinding::bindingFor(const forms::Control& control) const {
    const auto it = byModel_.find(&control);
    if (it == byModel_.end() || it->second->model() != &control)
        return nullptr;
    return it->second;
}

void WindowBinding::sync() {
    auto& w = *as<forms::Window>();
    // Qt would put the program's name into an empty title bar.
    const QString title = w.caption().empty() ? QStringLiteral(" ") : shownText(w.caption());
    if (top_->windowTitle() != title)
        top_->setWindowTitle(title);
    if (top_->isEnabled() != w.enabled())
        top_->setEnabled(w.enabled());
    if (focus_)
        focus_->windowChanged();
    client_->update();
    const Geometry g{w.left(), w.top(), w.width(), w.height()};
    if (g != known_) {
        requested_ = known_ = g;
        if (!w.maximised())
            applyGeometry(g);
    }
    if (!shown_)
        return;
    if (!w.visible()) {
        if (top_->isVisible())
            top_->hide();
        return;
    }
    if (w.maximised() != appliedMaximised_) {
        appliedMaximised_ = w.maximised();
        if (w.maximised())
            top_->showMaximized();
        else
            top_->showNormal();
    } else if (!top_->isVisible()) {
        w.maximised() ? top_->showMaximized() : top_->show();
    }
}

void WindowBinding::listenToModel(bool listening) {
    auto& w = *as<forms::Window>();
    if (listening)
        w.onSurfaceErased = [this] { client_->surfaceErased(); };
    else
        w.onSurfaceErased = nullptr;
}

void WindowBinding::applyGeometry(const Geometry& outer) {
    QMargins frame = toldFrame_;
    // Where the toolkit knows no frame yet, it puts the inside at the place given.
    QPoint inside(frame.left(), frame.top());
    if (QWindow* handle = top_->windowHandle(); handle && !handle->frameMargins().isNull()) {
        frame = handle->frameMargins();
        inside = {};
    }
    top_->move(QPoint(twips_.x(outer.left), twips_.y(outer.top)) + inside);
    top_->resize(std::max(1, twips_.x(outer.width) - frame.left() - frame.right()),
                 std::max(1, twips_.y(outer.height) - frame.top() - frame.bottom()));
}

// The frame's size is known only once the window is on the screen; then the outer size is
// put right once.
void WindowBinding::fitFrame() {
    auto* w = as<forms::Window>();
    if (frameFitted_ || !w || w->maximised() || !top_->windowHandle())
        return;
    // The toolkit may have read the frame before the window manager put one round it.
    if (top_->windowHandle()->frameMargins().isNull()) {
        const std::optional<QMargins> told = frameOf(top_->windowHandle());
        if (!told || told->isNull())
            return;
        toldFrame_ = *told;
    }
    frameFitted_ = true;
    applyGeometry(requested_);
}

void WindowBinding::resized() {
    auto* w = as<forms::Window>();
    if (!w || !top_->isVisible())
        return;
    // The model measures in the twips its controls are placed in.
    const QRect outer = top_->frameGeometry();
    known_.width = controlTwips().fromX(outer.width());
    known_.height = controlTwips().fromY(outer.height());
    w->setMeasuredSize(known_.width, known_.height);
    fitFrame();
    checkSettled();
}

void WindowBinding::moved() {
    fitFrame();
}

void WindowBinding::shown() {
    if (!shown_)
        return;
    if (!timersArmed_) {
        QTimer::singleShot(kSettleLimitMs, this, [this] { armTimers(); });
        if (QWindow* handle = top_->windowHandle())
            handle->installEventFilter(this);
    }
    resized();
    checkSettled();
}

bool WindowBinding::settled() const {
    auto* w = as<forms::Window>();
    if (!shown_ || !w || !top_->isVisible())
        return false;
    if (w->maximised()) {
        const QScreen* screen = top_->screen();
        const QSize free = screen ? screen->availableGeometry().size() : QSize();
        const QSize frame = top_->frameGeometry().size();
        if (frame.width() < free.width() - kMaximisedSlack ||
            frame.height() < free.height() - kMaximisedSlack)
            return false;
    }
    return true;
}

void WindowBinding::checkSettled() {
    // One more turn of the event loop lets the last resize land first.
    if (!timersArmed_ && settled())
        QTimer::singleShot(0, this, [this] { armTimers(); });
}

// A window that is at its size when it is first exposed takes its timers' first ticks before
// that frame is painted, armed or not, so that what they paint (the board's wallpaper) is in its
// first picture.
bool WindowBinding::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == top_->windowHandle()) {
        watched->removeEventFilter(this);
        // A frame the window manager told only once the window was on the screen.
        fitFrame();
        if (settled()) {
            armTimers();
            for (ControlBinding* b : controls_)
                if (auto* t = dynamic_cast<TimerBinding*>(b))
                    t->tickNow();
        }
    }
    return false;
}

void WindowBinding::armTimers() {
    if (timersArmed_ || !model())
        return;
    timersArmed_ = true;
    for (ControlBinding* b : controls_)
        if (auto* t = dynamic_cast<TimerBinding*>(b))
            t->arm();
}

void WindowBinding::raise() {
    auto* w = as<forms::Window>();
    if (!w)
        return;
    const bool first = !shown_;
    shown_ = true;
    appliedMaximised_ = w->maximised();
    if (hintedMaximised_ && !w->maximised())
        forgetMaximisedHint(top_->windowHandle());
    hintedMaximised_ = false;
    // The frame told meanwhile puts the window on the screen at its final size.
    if (first && !w->maximised() && !top_->isVisible()) {
        std::optional<QMargins> frame = frameOf(top_->windowHandle());
        if (!frame || frame->isNull())
            frame = plainFrame();
        if (frame && !frame->isNull()) {
            toldFrame_ = *frame;
            applyGeometry(requested_);
        }
    }
    // Showing maximised also lifts a minimised window back to maximised.
    if (w->maximised())
        top_->showMaximized();
    else if (top_->isMinimized())
        top_->showNormal();
    else
        top_->show();
    top_->raise();
    top_->activateWindow();
    if (first)
        focus_->focusFirst();
}

void WindowBinding::tearDown() {
    for (ControlBinding* b : controls_)
        b->detach();
    detach();
    focus_->release();
    client_->setWindow(nullptr);
    top_->setBinding(nullptr);
    if (!top_->closing())
        top_->close();
    top_->deleteLater();
}

void WindowBinding::userClosed() {
    if (auto* w = as<forms::Window>())
        w->close();
}

}  // namespace qtforms
