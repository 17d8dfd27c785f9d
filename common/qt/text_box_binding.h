#pragma once

#include <QLineEdit>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"
#include "common/qt/cp932_input.h"

namespace qtforms {

// A QLineEdit, or a Cp932PlainTextEdit for a multi-line box. Both take only what
// takenInput keeps of the person's entries, and beep when they leave something out; input
// methods stay on.
class TextBoxBinding : public ControlBinding {
  public:
    TextBoxBinding(forms::TextBox& model, Twips twips, QWidget* clientArea);
    QWidget* widget() const override;

  protected:
    void sync() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void typed(const QString& text);
    void beep();
    void edited();

    QLineEdit* line_ = nullptr;
    Cp932Validator* validator_ = nullptr;
    Cp932PlainTextEdit* multi_ = nullptr;
};

}  // namespace qtforms
