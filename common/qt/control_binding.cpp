/*
 * Ties a control's model to its widget. attach() hangs callbacks on the model; each change then
 * runs refresh(), which calls the subclass's sync() and sets the accessible texts. detach(), or
 * the end of the model, clears model_ and calls released(), after which refresh() does nothing. A
 * binding that was never attached can still paint through refresh().
 */
#include "common/qt/control_binding.h"

#include <QWidget>
#include <algorithm>

#include "common/qt/convert.h"

namespace qtforms {

ControlBinding::ControlBinding(forms::Control& model, Twips twips, QObject* parent)
    : QObject(parent), twips_(twips), model_(&model) {}

ControlBinding::~ControlBinding() {
    // After an earlier detach() this does nothing. Otherwise the base's empty released() runs, as
    // the derived part is already gone.
    detach();
}

void ControlBinding::attach() {
    if (!model_)
        return;
    attached_ = true;
    model_->onModelChanged = [this] { refresh(); };
    // The model is going away: it must not be touched again.
    model_->onDestroyed = [this] {
        // Cleared before released() runs, so that an override which calls refresh() or detach()
        // finds no model to touch.
        model_ = nullptr;
        released();
    };
    listenToModel(true);
    refresh();
}

void ControlBinding::detach() {
    if (!model_)
        return;
    // A binding that never attached leaves the callbacks alone: they may belong to another binding
    // of the same model.
    if (attached_) {
        model_->onModelChanged = nullptr;
        model_->onDestroyed = nullptr;
        listenToModel(false);
    }
    attached_ = false;
    model_ = nullptr;
    released();
}

void ControlBinding::refresh() {
    if (!model_)
        return;
    // Without this, values set by sync() would come back through the widget's signals as if the
    // user had changed them. A null source is allowed.
    const QSignalBlocker blocker(signalSource());
    sync();
    if (QWidget* w = widget())
        syncAccessibleName(w);
}

// What the window told, else the layout's name, else the caption. A control named apart from
// its caption (the title, a count) tells its caption as the description. Qt raises the change
// events.
void ControlBinding::syncAccessibleName(QWidget* widget) const {
    QString name, description;
    if (const auto& told = model_->accessibleText()) {
        name = shownText(told->name);
        description = shownText(told->description);
    } else {
        const auto* captioned = dynamic_cast<const forms::Captioned*>(model_);
        const std::string& given = model_->design().accessibleName;
        const QString caption = captioned ? shownText(captioned->caption()) : QString();
        name = given.empty() ? caption : qText(given);
        description = given.empty() ? QString() : caption;
    }
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void ControlBinding::setTwips(Twips twips) {
    twips_ = twips;
    refresh();
}

QObject* ControlBinding::signalSource() const {
    return widget();
}

void ControlBinding::syncPlacement(QWidget* widget) const {
    const QRect r = twips_.rect(model_->left(), model_->top(), model_->width(), model_->height());
    if (widget->geometry() != r)
        widget->setGeometry(r);
    if (widget->isEnabled() != model_->enabled())
        widget->setEnabled(model_->enabled());
    setShown(widget, model_->visible());
}

void ControlBinding::syncFont(QWidget* widget) const {
    QFont f = qFont(model_->font());
    // A QFont holds its size in points or in pixels, and the unused one reads -1. Pixel sizes are
    // whole and must be above 0, hence the minimum of 1.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(twips_.size(f.pointSizeF()));
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, qRound(twips_.size(f.pixelSize()))));
    if (widget->font() != f)
        widget->setFont(f);
}

void setColourRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    if (widget->palette().color(role) == colour)
        return;
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}

void setShown(QWidget* widget, bool shown) {
    // isHidden() is the widget's own flag. isVisible() is also false while a parent is hidden, so
    // comparing with it would misjudge the widget.
    if (widget->isHidden() == !shown)
        return;
    widget->setHidden(!shown);
}

}  // namespace qtforms
