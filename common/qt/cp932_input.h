#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QValidator>
#include <functional>

namespace qtforms {

// True when code page 932 can hold every character of the text.
bool cp932Holds(const QString& text);

// What a box takes of text the person types, composes, pastes or drops: each character as
// code page 932 reads it back (cp932::heldAs), without those it cannot hold at all and
// without double quotes, which would end the text in a record file.
struct TakenInput {
    QString text;
    bool dropped = false;  // some characters were left out
};
TakenInput takenInput(const QString& text);

// Lets a line box take only what takenInput keeps of each edit. An edit of which nothing is
// kept is refused. Text the program puts in the box (set as the baseline first) stays whole.
class Cp932Validator : public QValidator {
  public:
    using QValidator::QValidator;
    // The text the box holds now, that edits are measured against.
    void setBaseline(const QString& text) { baseline_ = text; }
    State validate(QString& input, int& pos) const override;

    // Runs once for each edit that loses characters.
    std::function<void()> refused;

  private:
    mutable QString baseline_;
};

// A multi-line box that takes only what takenInput keeps of typed, composed, pasted and
// dropped text.
class Cp932PlainTextEdit : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

    // Runs once for each entry that loses characters.
    std::function<void()> refused;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // The kept part, after a beep when something was left out.
    QString take(const QString& text);
};

}  // namespace qtforms
