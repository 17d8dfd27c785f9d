#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QValidator>

namespace qtforms {

// True when code page 932 can hold every character of the text.
bool cp932Holds(const QString& text);

// Refuses an edit that brings in a character code page 932 cannot hold. Characters of
// that kind already in the box (put there by the program) do not block other edits.
class Cp932Validator : public QValidator {
  public:
    using QValidator::QValidator;
    // The text the box holds now, that edits are measured against.
    void setBaseline(const QString& text) { baseline_ = text; }
    State validate(QString& input, int& pos) const override;

  private:
    QString baseline_;
};

// A multi-line box that refuses typed, composed, pasted and dropped text that code page 932
// cannot hold.
class Cp932PlainTextEdit : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace qtforms
