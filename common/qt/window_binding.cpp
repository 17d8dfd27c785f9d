#include "common/qt/window_binding.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "common/forms/controls.h"
#include "common/qt/button_binding.h"
#include "common/qt/check_box_binding.h"
#include "common/qt/client_area.h"
#include "common/qt/convert.h"
#include "common/qt/label_binding.h"
#include "common/qt/list_bindings.h"
#include "common/qt/menu_binding.h"
#include "common/qt/painted_bindings.h"
#include "common/qt/picture_binding.h"
#include "common/qt/text_box_binding.h"
#include "common/qt/timer_binding.h"

namespace qtforms {

namespace {

// Timers start at the latest this long after the first show, settled or not.
constexpr int kSettleLimitMs = 500;
// How far a maximised frame may fall short of the screen's free area.
constexpr int kMaximisedSlack = 32;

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
    auto* binding = new WindowBinding(window, twips, top);
    binding->build();
    return binding;
}

WindowBinding::WindowBinding(forms::Window& window, Twips twips, TopLevel* top)
    : ControlBinding(window, twips, top), top_(top), client_(new ClientArea(twips, top)) {
    top_->setCentralWidget(client_);
    top_->setBinding(this);
    client_->setWindow(&window);
}

void WindowBinding::build() {
    auto& window = *as<forms::Window>();
    std::vector<forms::MenuItem*> menus;
    for (forms::Control* c : window.controls()) {
        ControlBinding* b = nullptr;
        if (auto* label = dynamic_cast<forms::Label*>(c))
            b = new LabelBinding(*label, twips_, client_);
        else if (auto* button = dynamic_cast<forms::Button*>(c))
            b = new ButtonBinding(*button, twips_, client_);
        else if (auto* check = dynamic_cast<forms::CheckBox*>(c))
            b = new CheckBoxBinding(*check, twips_, client_);
        else if (auto* text = dynamic_cast<forms::TextBox*>(c))
            b = new TextBoxBinding(*text, twips_, client_);
        else if (auto* list = dynamic_cast<forms::ListBox*>(c))
            b = new ListBoxBinding(*list, twips_, client_);
        else if (auto* files = dynamic_cast<forms::FileList*>(c))
            b = new FileListBinding(*files, twips_, client_);
        else if (auto* picture = dynamic_cast<forms::Picture*>(c))
            b = new PictureBinding(*picture, twips_, client_);
        else if (auto* line = dynamic_cast<forms::Line*>(c))
            b = new LineBinding(*line, twips_, client_);
        else if (auto* shape = dynamic_cast<forms::Shape*>(c))
            b = new ShapeBinding(*shape, twips_, client_);
        else if (auto* timer = dynamic_cast<forms::Timer*>(c))
            b = new TimerBinding(*timer, twips_, this);
        else if (auto* item = dynamic_cast<forms::MenuItem*>(c))
            menus.push_back(item);
        if (!b)
            continue;
        // A click on a control is never a click on the window behind it.
        if (QWidget* w = b->widget())
            w->setAttribute(Qt::WA_NoMousePropagation);
        controls_.push_back(b);
    }
    if (!menus.empty())
        for (MenuItemBinding* b : buildMenus(top_->menuBar(), menus, twips_, top_))
            controls_.push_back(b);
    for (ControlBinding* b : controls_) {
        byModel_[b->model()] = b;
        b->attach();
    }
    requested_ = known_ = {window.left(), window.top(), window.width(), window.height()};
    applyGeometry(requested_);
    appliedMaximised_ = window.maximised();
    attach();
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

void WindowBinding::applyGeometry(const Geometry& outer) {
    QMargins frame;
    if (QWindow* handle = top_->windowHandle())
        frame = handle->frameMargins();
    top_->move(twips_.x(outer.left), twips_.y(outer.top));
    top_->resize(std::max(1, twips_.x(outer.width) - frame.left() - frame.right()),
                 std::max(1, twips_.y(outer.height) - frame.top() - frame.bottom()));
}

// The frame's size is known only once the window is on the screen; then the outer size is
// put right once.
void WindowBinding::fitFrame() {
    auto* w = as<forms::Window>();
    if (frameFitted_ || !w || w->maximised() || !top_->windowHandle())
        return;
    if (top_->windowHandle()->frameMargins().isNull())
        return;
    frameFitted_ = true;
    applyGeometry(requested_);
}

void WindowBinding::resized() {
    auto* w = as<forms::Window>();
    if (!w || !top_->isVisible())
        return;
    const QRect outer = top_->frameGeometry();
    known_.width = twips_.fromX(outer.width());
    known_.height = twips_.fromY(outer.height());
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
    if (!timersArmed_)
        QTimer::singleShot(kSettleLimitMs, this, [this] { armTimers(); });
    resized();
    checkSettled();
}

void WindowBinding::checkSettled() {
    auto* w = as<forms::Window>();
    if (timersArmed_ || !shown_ || !w || !top_->isVisible())
        return;
    if (w->maximised()) {
        const QScreen* screen = top_->screen();
        const QSize free = screen ? screen->availableGeometry().size() : QSize();
        const QSize frame = top_->frameGeometry().size();
        if (frame.width() < free.width() - kMaximisedSlack ||
            frame.height() < free.height() - kMaximisedSlack)
            return;
    }
    // One more turn of the event loop lets the last resize land first.
    QTimer::singleShot(0, this, [this] { armTimers(); });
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
    shown_ = true;
    appliedMaximised_ = w->maximised();
    // Showing maximised also lifts a minimised window back to maximised.
    if (w->maximised())
        top_->showMaximized();
    else if (top_->isMinimized())
        top_->showNormal();
    else
        top_->show();
    top_->raise();
    top_->activateWindow();
}

void WindowBinding::tearDown() {
    for (ControlBinding* b : controls_)
        b->detach();
    detach();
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
