#pragma once

#include <QLineEdit>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"
#include "common/qt/cp932_input.h"

namespace qtforms {

// A QLineEdit, or a Cp932PlainTextEdit for a multi-line box. Both take only what
// takenInput keeps of the person's entries, whatever way they come, and beep when they leave
// something out, naming afterwards what the files cannot hold; input methods stay on.
class TextBoxBinding : public ControlBinding {
  public:
    TextBoxBinding(forms::TextBox& model, Twips twips, QWidget* clientArea);
    QWidget* widget() const override;

  protected:
    void sync() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void typed(const QString& text);
    void refusedInput(const TakenInput& taken);
    void tell(const std::string& message);
    void edited();
    void fitWrap(qsizetype length);

    QLineEdit* line_ = nullptr;
    Cp932Validator* validator_ = nullptr;
    Cp932PlainTextEdit* multi_ = nullptr;
    UnheldNotice notice_{[this](const std::string& message) { tell(message); }};
    bool composing_ = false;  // an input method shows a conversion not yet committed
    bool shortened_ = false;  // the box shows the start of a longer text
};

}  // namespace qtforms
