#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QValidator>
#include <functional>
#include <string>

namespace qtforms {

// True when code page 932 can hold every character of the text.
bool cp932Holds(const QString& text);

// The most characters a message about characters left out names.
inline constexpr int kNamedCharacters = 10;

// What a box takes of text the person types, composes, pastes, drops or sets through an
// assistive tool: each character as code page 932 reads it back (cp932::heldAs), without those
// it cannot hold at all and without double quotes, which would end the text in a record file.
// A tab becomes a space.
struct TakenInput {
    QString text;
    bool dropped = false;  // some characters were left out
    QStringList unheld;  // the first kNamedCharacters of those code page 932 cannot hold, once each
};
TakenInput takenInput(const QString& text);

// A change from one text to another, seen as one part replaced: the part between what the two
// share at both ends, never splitting a surrogate pair. What replaced it is taken as takenInput
// takes it.
struct KeptEdit {
    qsizetype at = 0;       // where the replaced part starts
    qsizetype removed = 0;  // its length in the text before
    qsizetype added = 0;    // the length of what replaced it, in the text after
    TakenInput taken;       // what is kept of that
    // Something was added and nothing of it kept.
    bool refused() const { return added > 0 && taken.text.isEmpty(); }
};
KeptEdit keptEdit(const QString& before, const QString& after);

// 「𠮷、😀」はファイルに書けない文字のため、入力できませんでした。
std::string unheldMessage(const QStringList& characters);

// Shows unheldMessage once the edit that left the characters out has finished, never inside a
// validator or an input-method commit. Characters left out before it shows join the same
// message.
class UnheldNotice : public QObject {
  public:
    explicit UnheldNotice(std::function<void(const std::string& message)> show)
        : show_(std::move(show)) {}
    void add(const QStringList& characters);

  private:
    void showNow();

    std::function<void(const std::string&)> show_;
    QStringList pending_;
};

// Lets a line box take only what takenInput keeps of each edit. An edit of which nothing is
// kept is refused, and put back when it came as a whole new text (an assistive tool's), which
// a line box keeps even when refused. Text the program puts in the box (set as the baseline
// first) stays whole.
class Cp932Validator : public QValidator {
  public:
    // Becomes the box's validator.
    explicit Cp932Validator(QLineEdit* box);
    // The text the box holds now, that edits are measured against.
    void setBaseline(const QString& text) { baseline_ = text; }
    State validate(QString& input, int& pos) const override;

    // Runs once for each edit that loses characters.
    std::function<void(const TakenInput&)> refused;

  private:
    mutable QString baseline_;
};

// A multi-line box that takes only what takenInput keeps of typed, composed, pasted and
// dropped text, and of any other change that reaches its text, such as an assistive tool's.
class Cp932PlainTextEdit : public QPlainTextEdit {
  public:
    explicit Cp932PlainTextEdit(QWidget* parent);
    // The text the box holds now, that other changes are measured against. Set it before the
    // program puts a text in the box with signals blocked.
    void setBaseline(const QString& text) { baseline_ = text; }

    // Runs once for each entry that loses characters.
    std::function<void(const TakenInput&)> refused;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // The kept part, after a beep when something was left out.
    QString take(const QString& text);
    // Folds a change that came in some other way than the entries above.
    void changed();

    QString baseline_;
};

}  // namespace qtforms
