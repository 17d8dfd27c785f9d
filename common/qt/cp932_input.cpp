/*
 * Keeps text boxes to what code page 932 can hold, folding or dropping the rest. keptEdit()
 * compares a new text with the last accepted one and hands only the changed stretch to
 * takenInput(). The line-edit validator and the multi-line editor each keep that accepted text in
 * baseline_ and must update it after every accepted edit. The multi-line editor also filters keys,
 * input-method commits and pastes before they arrive, and changed() catches what comes another
 * way. UnheldNotice gathers dropped characters into one message.
 */
#include "common/qt/cp932_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>
#include <utility>

#include "common/codepage.h"

namespace qtforms {

bool cp932Holds(const QString& text) {
    return cp932::canHold(text.toStdString());
}

TakenInput takenInput(const QString& text) {
    if (!text.contains(u'"') && !text.contains(u'\t') && cp932Holds(text))
        return {text, false, {}};
    // Character by character: a tab becomes a space, a double quote is dropped, and others become
    // what heldAs() gives, or are dropped when it gives 0. So a, tab, quote, b gives "a b" with
    // dropped set and unheld empty, because the quote is not listed there.
    TakenInput taken;
    for (char32_t c : text.toUcs4()) {
        if (c == U'\t') {
            taken.text += u' ';
            continue;
        }
        const char32_t held = c == U'"' ? 0 : cp932::heldAs(c);
        if (held != 0) {
            taken.text += QString::fromUcs4(&held, 1);
            continue;
        }
        taken.dropped = true;
        const QString character = QString::fromUcs4(&c, 1);
        if (c != U'"' && taken.unheld.size() < kNamedCharacters &&
            !taken.unheld.contains(character))
            taken.unheld.append(character);
    }
    return taken;
}

KeptEdit keptEdit(const QString& before, const QString& after) {
    // The edit is what lies between the common start and the common end. From "abcd" to "abXd" the
    // head is 2 and the tail 1, so one unit at 2 replaces one.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && after[head] == before[head])
        ++head;
    // Two different characters can share a high surrogate. Stepping back keeps the pair whole
    // inside the edit; the tail does the same for a shared low surrogate.
    if (head > 0 && after[head - 1].isHighSurrogate())
        --head;
    qsizetype tail = 0;
    // The bound stops head and tail from overlapping: "aa" to "aaa" has head 2 and tail 0, an
    // insertion of one unit at 2.
    while (tail < shorter - head &&
           after[after.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    if (tail > 0 && after[after.size() - tail].isLowSurrogate())
        --tail;
    KeptEdit edit;
    edit.at = head;
    edit.removed = before.size() - head - tail;
    edit.added = after.size() - head - tail;
    edit.taken = takenInput(after.mid(head, edit.added));
    return edit;
}

std::string unheldMessage(const QStringList& characters) {
    return "「" + characters.join(QStringLiteral("、")).toStdString() +
           "」はファイルに書けない文字のため、入力できませんでした。";
}

void UnheldNotice::add(const QStringList& characters) {
    const bool queued = !pending_.isEmpty();
    for (const QString& c : characters)
        if (pending_.size() < kNamedCharacters && !pending_.contains(c))
            pending_.append(c);
    // Only the first addition queues a call, so whatever is added before the event loop runs it
    // joins the same message.
    if (!queued && !pending_.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { showNow(); }, Qt::QueuedConnection);
}

void UnheldNotice::showNow() {
    // Emptied before showing, so characters added while the message is up queue a new one.
    const QStringList named = std::exchange(pending_, {});
    if (show_ && !named.isEmpty())
        show_(unheldMessage(named));
}

Cp932Validator::Cp932Validator(QLineEdit* box) : QValidator(box) {
    box->setValidator(this);
    // Those who listen to textChanged hear the text put back as well.
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        // baseline_ is the last text validate() accepted. setText() raises textChanged again, and
        // the texts are then equal, which ends the recursion.
        if (box->text() != baseline_)
            box->setText(baseline_);
    });
}

QValidator::State Cp932Validator::validate(QString& input, int& pos) const {
    const KeptEdit edit = keptEdit(baseline_, input);
    if (edit.taken.dropped && refused)
        refused(edit.taken);
    if (edit.refused())
        return Invalid;
    const QString& kept = edit.taken.text;
    if (QStringView(input).mid(edit.at, edit.added) != kept) {
        input.replace(edit.at, edit.added, kept);
        const qsizetype end = edit.at + edit.added;
        // A cursor behind the edit moves by the change in length: three units at 0 kept as two
        // take pos 3 to 2. One inside the edit is held within the kept text.
        if (pos >= end)
            pos += static_cast<int>(kept.size() - edit.added);
        else if (pos > edit.at)
            pos = static_cast<int>(edit.at + std::min(pos - edit.at, kept.size()));
    }
    baseline_ = input;
    return Acceptable;
}

Cp932PlainTextEdit::Cp932PlainTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // Connected first, so that whoever listens to textChanged afterwards reads the folded text.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { changed(); });
}

void Cp932PlainTextEdit::changed() {
    const QString now = toPlainText();
    if (now == baseline_)
        return;
    const KeptEdit edit = keptEdit(baseline_, now);
    if (edit.taken.dropped && refused)
        refused(edit.taken);
    // A refused edit gets back the text it removed, so a selection typed over is restored.
    const QString replacement =
        edit.refused() ? baseline_.mid(edit.at, edit.removed) : edit.taken.text;
    if (replacement != now.mid(edit.at, edit.added)) {
        // The insertion below would otherwise call changed() again from within itself.
        const QSignalBlocker blocker(this);
        QTextCursor cursor(document());
        cursor.setPosition(static_cast<int>(edit.at));
        cursor.setPosition(static_cast<int>(edit.at + edit.added), QTextCursor::KeepAnchor);
        cursor.insertText(replacement);
    }
    // Read back from the document, so that the next comparison starts from what it really holds.
    baseline_ = toPlainText();
}

QString Cp932PlainTextEdit::take(const QString& text) {
    TakenInput taken = takenInput(text);
    if (taken.dropped && refused)
        refused(taken);
    return std::move(taken.text);
}

void Cp932PlainTextEdit::keyPressEvent(QKeyEvent* event) {
    // Keys without text, such as the arrows, pass here too. The test itself reports nothing; only
    // take() does, so a drop is reported once.
    if (takenInput(event->text()).text == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QString kept = take(event->text());
    if (kept.isEmpty()) {
        // Accepted although nothing is typed, so that the key does not travel on to the parent
        // widget.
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
    // Only the committed text is filtered; the preedit is still being composed. The event is sent
    // on even when nothing is left to commit, since it also carries the preedit's new state.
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
    // A fresh object with text alone leaves the source's other formats behind.
    QMimeData plain;
    plain.setText(kept);
    QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace qtforms
