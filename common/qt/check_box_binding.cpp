#include "common/qt/check_box_binding.h"

#include <QStyle>

#include "common/qt/convert.h"
#include "common/qt/layout_style.h"

namespace qtforms {

CheckBoxBinding::CheckBoxBinding(forms::CheckBox& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), widget_(new QCheckBox(clientArea)) {
    // A button fills with its Button role by default; a check box shows the Window colour.
    widget_->setBackgroundRole(QPalette::Window);
    widget_->setAutoFillBackground(true);
    useLayoutStyle(widget_);
    connect(widget_, &QCheckBox::clicked, this, [this] {
        auto* box = as<forms::CheckBox>();
        if (!box)
            return;
        box->setValue(box->value() == 0 ? 1 : 0);
        // The widget stepped on its own; show what the model holds now.
        refresh();
    });
}

void CheckBoxBinding::sync() {
    const auto& m = *as<forms::CheckBox>();
    const QString caption = qText(m.caption());
    if (widget_->text() != caption)
        widget_->setText(caption);
    const Qt::CheckState state = m.value() == 0   ? Qt::Unchecked
                                 : m.value() == 1 ? Qt::Checked
                                                  : Qt::PartiallyChecked;
    if (widget_->checkState() != state)
        widget_->setCheckState(state);
    if (widget_->isTristate() != (state == Qt::PartiallyChecked))
        widget_->setTristate(state == Qt::PartiallyChecked);
    // A new style sheet puts back the palette the widget had when the last one was set, so
    // the colours go on after it.
    syncIndicator();
    setColourRole(widget_, QPalette::Window, qColour(m.backColour()));
    setColourRole(widget_, QPalette::WindowText, qColour(m.foreColour()));
    syncFont(widget_);
    syncPlacement(widget_);
}

void CheckBoxBinding::syncIndicator() {
    // The style's own box, grown with the window's fit.
    const int designed = widget_->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, nullptr);
    const int side = qRound(designed * twips_.scale);
    const QString sheet =
        side == designed ? QString()
                         : QString("QCheckBox::indicator { width: %1px; height: %1px; }").arg(side);
    if (widget_->styleSheet() != sheet)
        widget_->setStyleSheet(sheet);
}

}  // namespace qtforms
