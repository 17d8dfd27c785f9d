#include "common/qt/cp932_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>

#include "common/codepage.h"

namespace qtforms {

bool cp932Holds(const QString& text) {
    return cp932::canHold(text.toStdString());
}

TakenInput takenInput(const QString& text) {
    if (!text.contains(u'"') && cp932Holds(text))
        return {text, false};
    TakenInput taken;
    for (char32_t c : text.toUcs4()) {
        const char32_t held = c == U'"' ? 0 : cp932::heldAs(c);
        if (held == 0)
            taken.dropped = true;
        else
            taken.text += QString::fromUcs4(&held, 1);
    }
    return taken;
}

QValidator::State Cp932Validator::validate(QString& input, int& pos) const {
    // The edit is what lies between the parts that input and baseline share at both ends,
    // never splitting a surrogate pair.
    const qsizetype shorter = std::min(input.size(), baseline_.size());
    qsizetype head = 0;
    while (head < shorter && input[head] == baseline_[head])
        ++head;
    if (head > 0 && input[head - 1].isHighSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           input[input.size() - 1 - tail] == baseline_[baseline_.size() - 1 - tail])
        ++tail;
    if (tail > 0 && input[input.size() - tail].isLowSurrogate())
        --tail;
    const QString added = input.mid(head, input.size() - head - tail);
    const TakenInput taken = takenInput(added);
    if (taken.dropped && refused)
        refused();
    if (taken.text.isEmpty() && !added.isEmpty())
        return Invalid;
    if (taken.text != added) {
        input = input.left(head) + taken.text + input.right(tail);
        if (pos >= head + added.size())
            pos += taken.text.size() - added.size();
        else if (pos > head)
            pos = head + std::min(pos - head, taken.text.size());
    }
    baseline_ = input;
    return Acceptable;
}

QString Cp932PlainTextEdit::take(const QString& text) {
    TakenInput taken = takenInput(text);
    if (taken.dropped && refused)
        refused();
    return std::move(taken.text);
}

void Cp932PlainTextEdit::keyPressEvent(QKeyEvent* event) {
    if (takenInput(event->text()).text == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QString kept = take(event->text());
    if (kept.isEmpty()) {
        event->accept();
        return;
    }
    QKeyEvent folded(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                     static_cast<quint16>(event->count()));
    QPlainTextEdit::keyPressEvent(&folded);
    event->setAccepted(folded.isAccepted());
}

void Cp932PlainTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (takenInput(event->commitString()).text == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(take(event->commitString()), event->replacementStart(),
                         event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
}

bool Cp932PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void Cp932PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    const QString kept = take(source->text());
    if (kept.isEmpty())
        return;
    QMimeData plain;
    plain.setText(kept);
    QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace qtforms
