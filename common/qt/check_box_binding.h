#pragma once

#include <QCheckBox>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"

namespace qtforms {

// Values 0, 1 and 2 (greyed). A click sets 1 from 0 and 0 from anything else.
class CheckBoxBinding : public ControlBinding {
  public:
    CheckBoxBinding(forms::CheckBox& model, Twips twips, QWidget* clientArea);
    QWidget* widget() const override { return widget_; }

  protected:
    void sync() override;

  private:
    void syncIndicator();

    QCheckBox* widget_;
};

}  // namespace qtforms
