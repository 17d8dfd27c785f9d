#include "common/qt/cp932_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>
#include <vector>

#include "common/codepage.h"

namespace qtforms {

namespace {

std::vector<char32_t> foreignCharacters(const QString& text) {
    std::vector<char32_t> out;
    for (char32_t c : text.toUcs4())
        if (!cp932::canHold(c))
            out.push_back(c);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

bool cp932Holds(const QString& text) {
    return cp932::canHold(text.toStdString());
}

QValidator::State Cp932Validator::validate(QString& input, int&) const {
    const std::vector<char32_t> now = foreignCharacters(input);
    if (now.empty())
        return Acceptable;
    const std::vector<char32_t> before = foreignCharacters(baseline_);
    return std::includes(before.begin(), before.end(), now.begin(), now.end()) ? Acceptable
                                                                               : Invalid;
}

void Cp932PlainTextEdit::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty() && !cp932Holds(event->text())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Cp932PlainTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || cp932Holds(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent refused(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&refused);
}

bool Cp932PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() && cp932Holds(source->text());
}

void Cp932PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (canInsertFromMimeData(source))
        QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace qtforms
