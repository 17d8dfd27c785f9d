/*
 * Moves the keyboard focus through a window's controls in the layout's order instead of Qt's own
 * chain. The constructor sorts the controls that have a tab index and filters the events of the
 * bound widgets; eventFilter then hands Tab, arrows, Escape and hiding to a helper. A true result
 * swallows the key before the widget sees it. Meanwhile focusChanged feeds held_, the history that
 * hiddenWithFocus searches. After release() the filter lets everything through.
 */
#include "common/qt/focus_order.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <algorithm>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"
#include "common/qt/label_binding.h"
#include "common/qt/label_keys.h"

namespace qtforms {

namespace {

// Enough to find a shown one after a panel and its buttons have gone.
constexpr std::size_t kHeldFocus = 16;

// Zero is a valid tab index, so a missing neighbour is a negative number.
bool hasArrows(const forms::ControlSpec::Arrows& a) {
    return a.up >= 0 || a.down >= 0 || a.left >= 0 || a.right >= 0;
}

}  // namespace

FocusOrder::FocusOrder(forms::Window& window, QWidget* top,
                       const std::vector<ControlBinding*>& controls, QObject* parent)
    : QObject(parent), window_(&window), top_(top) {
    for (ControlBinding* b : controls) {
        QWidget* w = b->widget();
        if (!w || !b->model())
            continue;
        const forms::ControlSpec& d = b->model()->design();
        bindings_[w] = b;
        if (d.tabIndex >= 0) {
            // Two controls may share an index: order_ keeps both, while byTabIndex_ keeps the
            // later one, which is where an arrow leads.
            order_.push_back({b, w});
            byTabIndex_[d.tabIndex] = w;
            w->setFocusPolicy(Qt::StrongFocus);
            if (auto* label = qobject_cast<LabelWidget*>(w))
                labels_.push_back(new LabelKeys(*b, label, this));
        } else if (w->focusPolicy() & Qt::TabFocus) {
            w->setFocusPolicy(Qt::ClickFocus);
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
            edit->setTabChangesFocus(true);
        // Installed after the filter that LabelKeys adds in its constructor, so this one runs
        // first: Qt calls the latest filter first. LabelKeys still gets Enter or Space because
        // eventFilter returns false for them.
        w->installEventFilter(this);
    }
    std::stable_sort(order_.begin(), order_.end(), [](const Stop& a, const Stop& b) {
        return a.binding->model()->design().tabIndex < b.binding->model()->design().tabIndex;
    });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
}

// isVisible is false until the window itself is shown, so an earlier call finds no control and
// does nothing.
void FocusOrder::focusFirst() {
    for (const Stop& stop : order_) {
        if (stop.widget->isVisible() && stop.widget->isEnabled()) {
            stop.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Qt's own chain follows the order the widgets were made in, which is their stacking order, and
// QWidget::setTabOrder tangles it around widgets with inner parts (lists, multi-line boxes); so
// the order is walked here.
bool FocusOrder::step(QWidget* from, bool back) {
    const auto n = static_cast<std::ptrdiff_t>(order_.size());
    if (n == 0)
        return false;
    const auto it = std::find_if(order_.begin(), order_.end(),
                                 [from](const Stop& s) { return s.widget == from; });
    // A start outside the order is placed so that the first move lands on an end: with n = 4,
    // forward goes from -1 to 0, and back goes from 0 to (0 + 3) % 4 = 3. Adding n - 1 instead of
    // subtracting 1 keeps the remainder from going negative.
    std::ptrdiff_t at = it == order_.end() ? (back ? 0 : -1) : it - order_.begin();
    for (std::ptrdiff_t tried = 0; tried < n; ++tried) {
        at = (at + (back ? n - 1 : 1)) % n;
        QWidget* w = order_[static_cast<std::size_t>(at)].widget;
        if (w->isVisible() && w->isEnabled()) {
            w->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            break;
        }
    }
    // True even when no control could take the focus, so Tab is still swallowed.
    return true;
}

void FocusOrder::windowChanged() {
    if (!window_)
        return;
    for (LabelKeys* keys : labels_)
        keys->setMarkMode(window_->focusMark() == forms::Window::FocusMark::Mode);
}

bool FocusOrder::eventFilter(QObject* watched, QEvent* event) {
    const auto it = bindings_.find(watched);
    if (it == bindings_.end() || !window_ || !it->second->model())
        return false;
    const forms::Control& control = *it->second->model();
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Arrows on the number pad carry KeypadModifier; unmasked, it would count as a held
            // modifier and the key would be passed on.
            const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
            if (key->key() == Qt::Key_Backtab ||
                (key->key() == Qt::Key_Tab && (held & ~Qt::ShiftModifier) == 0)) {
                return step(static_cast<QWidget*>(watched),
                            key->key() == Qt::Key_Backtab || (held & Qt::ShiftModifier));
            }
            if (held)
                return false;
            if (key->key() == Qt::Key_Escape)
                return escapeKey(control);
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
                return arrowKey(control, key->key());
            return false;
        }
        case QEvent::Hide:
            hiddenWithFocus(static_cast<QWidget*>(watched));
            return false;
        default:
            return false;
    }
}

bool FocusOrder::arrowKey(const forms::Control& control, int key) {
    const forms::ControlSpec::Arrows& a = control.design().arrows;
    if (!hasArrows(a))
        return false;
    const int to = key == Qt::Key_Up     ? a.up
                   : key == Qt::Key_Down ? a.down
                   : key == Qt::Key_Left ? a.left
                                         : a.right;
    // A side without a neighbour is negative and so not in the map. The key is used up all the
    // same: one joined side keeps all four arrows from the widget.
    const auto target = byTabIndex_.find(to);
    if (target != byTabIndex_.end() && target->second->isVisible() && target->second->isEnabled())
        target->second->setFocus(Qt::OtherFocusReason);
    return true;
}

bool FocusOrder::escapeKey(const forms::Control& control) {
    const std::string& name = control.design().escapeClicks;
    if (name.empty())
        return false;
    if (name == window_->name()) {
        window_->click();
    } else if (auto* target = dynamic_cast<forms::Captioned*>(window_->find(name))) {
        target->click();
    }
    return true;
}

void FocusOrder::hiddenWithFocus(QWidget* widget) {
    QWidget* focus = QApplication::focusWidget();
    // When the whole window is hidden, top_ is no longer visible and the focus is left alone.
    if (!focus || !top_->isVisible() || (focus != widget && !widget->isAncestorOf(focus)))
        return;
    for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
        QWidget* w = *it;
        if (w && w != widget && !widget->isAncestorOf(w) && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    step(widget, false);
}

// Only the window's controls count: the menu bar holds the focus while the keys walk it.
void FocusOrder::focusMoved(QWidget* now) {
    if (!now || !bindings_.contains(now))
        return;
    // A widget stands once in the history, at its latest turn: A, B, A leaves B, A.
    std::erase_if(held_, [now](const QPointer<QWidget>& w) { return !w || w == now; });
    held_.push_back(now);
    if (held_.size() > kHeldFocus)
        held_.erase(held_.begin());
}

}  // namespace qtforms
