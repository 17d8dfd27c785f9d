#include "common/qt/text_box_binding.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTextOption>
#include <limits>

#include "common/forms/window.h"
#include "common/qt/convert.h"

namespace qtforms {

namespace {

// A box shows a text whole up to this many characters, else their start, read-only.
constexpr qsizetype kWholeInBox = 64 << 10;
// From this length a multi-line box breaks lines anywhere: finding where a very long word
// ends, line after line, takes a time that grows with the square of its length.
constexpr qsizetype kWrapAnywhereFrom = 4 << 10;

// The first kWholeInBox characters and an ellipsis; null when the text is not longer.
QString startOfLong(const QString& text) {
    if (text.size() <= kWholeInBox)
        return {};
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate())
            continue;
        if (characters++ == kWholeInBox)
            return text.left(i) + QChar(0x2026);
    }
    return {};
}

}  // namespace

TextBoxBinding::TextBoxBinding(forms::TextBox& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea) {
    QWidget* w = nullptr;
    const Qt::Alignment align = alignmentOf(model.design().align);
    if (model.multiLine()) {
        multi_ = new Cp932PlainTextEdit(clientArea);
        // The layouts' boxes have no scroll bars; long text wraps and scrolls with the caret.
        multi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        multi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QTextOption option = multi_->document()->defaultTextOption();
        option.setAlignment(align);
        multi_->document()->setDefaultTextOption(option);
        multi_->refused = [this](const TakenInput& taken) { refusedInput(taken); };
        connect(multi_, &QPlainTextEdit::textChanged, this, [this] { edited(); });
        w = multi_;
    } else {
        line_ = new QLineEdit(clientArea);
        line_->setAlignment(align | Qt::AlignVCenter);
        line_->setMaxLength(std::numeric_limits<int>::max());
        validator_ = new Cp932Validator(line_);
        validator_->refused = [this](const TakenInput& taken) { refusedInput(taken); };
        // Every change the person makes, typed or through an assistive tool; the program's
        // own come with signals blocked.
        connect(line_, &QLineEdit::textChanged, this, [this] { edited(); });
        w = line_;
    }
    w->installEventFilter(this);
}

QWidget* TextBoxBinding::widget() const {
    if (line_)
        return line_;
    return multi_;
}

void TextBoxBinding::edited() {
    auto* box = as<forms::TextBox>();
    if (!box)
        return;
    // Only the program replaces the start of a long text; what the widget shows goes back.
    if (shortened_) {
        refresh();
        return;
    }
    if (line_) {
        box->setText(utf8(line_->text()));
    } else {
        const QString text = multi_->toPlainText();
        fitWrap(text.size());
        box->setText(toCrLf(text));
    }
}

void TextBoxBinding::fitWrap(qsizetype length) {
    const auto mode = length >= kWrapAnywhereFrom ? QTextOption::WrapAnywhere
                                                  : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (multi_->wordWrapMode() != mode)
        multi_->setWordWrapMode(mode);
}

void TextBoxBinding::refusedInput(const TakenInput& taken) {
    if (shortened_)
        return;  // put back at once
    auto* box = as<forms::TextBox>();
    if (box && box->parentWindow())
        box->parentWindow()->desktop().beep();
    notice_.add(taken.unheld);
}

void TextBoxBinding::tell(const std::string& message) {
    auto* box = as<forms::TextBox>();
    if (box && box->parentWindow())
        box->parentWindow()->desktop().messageBox(message);
}

// A key's text or a finished conversion reaches the model one character at a time, each as a
// KeyPress of its own, so that the window's handlers see every character as if it were typed;
// what takenInput drops never reaches them.
void TextBoxBinding::typed(const QString& text) {
    for (char32_t c : takenInput(text).text.toUcs4()) {
        if (c == 0x7F)
            continue;  // the Delete key
        auto* box = as<forms::TextBox>();
        if (!box)
            return;
        box->keyPress(static_cast<int>(c));
    }
}

bool TextBoxBinding::eventFilter(QObject*, QEvent* event) {
    auto* box = as<forms::TextBox>();
    if (!box)
        return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // While composing, Enter only confirms the conversion.
                if (!composing_)
                    box->keyPress(forms::kEnterKey);
            } else if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
                typed(key->text());
            }
            break;
        }
        case QEvent::InputMethod: {
            auto* ime = static_cast<QInputMethodEvent*>(event);
            composing_ = !ime->preeditString().isEmpty();
            typed(ime->commitString());
            break;
        }
        case QEvent::FocusOut: {
            // Switching to another program, or walking the menus by mouse or key, keeps the
            // focus in the box.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason &&
                why != Qt::MenuBarFocusReason) {
                composing_ = false;  // leaving the box commits the conversion
                box->lostFocus();
            }
            break;
        }
        default:
            break;
    }
    return false;
}

void TextBoxBinding::sync() {
    const auto& m = *as<forms::TextBox>();
    QWidget* w = widget();
    const QString whole = line_ ? qText(m.text()) : fromCrLf(m.text());
    const QString start = startOfLong(whole);
    shortened_ = !start.isNull();
    const QString& want = shortened_ ? start : whole;
    if (line_) {
        if (line_->isReadOnly() != shortened_)
            line_->setReadOnly(shortened_);
        if (line_->text() != want) {
            validator_->setBaseline(want);
            line_->setText(want);
            if (shortened_)
                line_->setCursorPosition(0);
        }
    } else {
        if (multi_->isReadOnly() != shortened_)
            multi_->setReadOnly(shortened_);
        fitWrap(want.size());
        if (multi_->toPlainText() != want) {
            multi_->setBaseline(want);
            multi_->setPlainText(want);
        }
    }
    setColourRole(w, QPalette::Base, qColour(m.backColour()));
    setColourRole(w, QPalette::Text, qColour(m.foreColour()));
    syncFont(w);
    syncPlacement(w);
}

}  // namespace qtforms
