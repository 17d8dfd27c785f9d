#include "common/qt/text_box_binding.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTextOption>

#include "common/forms/window.h"
#include "common/qt/convert.h"

namespace qtforms {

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
        multi_->refused = [this] { beep(); };
        connect(multi_, &QPlainTextEdit::textChanged, this, [this] { edited(); });
        w = multi_;
    } else {
        line_ = new QLineEdit(clientArea);
        line_->setAlignment(align | Qt::AlignVCenter);
        validator_ = new Cp932Validator(line_);
        validator_->refused = [this] { beep(); };
        line_->setValidator(validator_);
        connect(line_, &QLineEdit::textEdited, this, [this] { edited(); });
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
    if (line_) {
        box->setText(utf8(line_->text()));
    } else {
        box->setText(toCrLf(multi_->toPlainText()));
    }
}

void TextBoxBinding::beep() {
    auto* box = as<forms::TextBox>();
    if (box && box->parentWindow())
        box->parentWindow()->desktop().beep();
}

// Each character the box keeps is a KeyPress.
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
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                box->keyPress(forms::kEnterKey);
            else if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
                typed(key->text());
            break;
        }
        case QEvent::InputMethod:
            typed(static_cast<QInputMethodEvent*>(event)->commitString());
            break;
        case QEvent::FocusOut: {
            // Switching to another program or opening a menu keeps the focus in the box.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                box->lostFocus();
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
    if (line_) {
        const QString want = qText(m.text());
        if (line_->text() != want) {
            validator_->setBaseline(want);
            line_->setText(want);
        }
    } else {
        const QString want = fromCrLf(m.text());
        if (multi_->toPlainText() != want)
            multi_->setPlainText(want);
    }
    setColourRole(w, QPalette::Base, qColour(m.backColour()));
    setColourRole(w, QPalette::Text, qColour(m.foreColour()));
    syncFont(w);
    syncPlacement(w);
}

}  // namespace qtforms
