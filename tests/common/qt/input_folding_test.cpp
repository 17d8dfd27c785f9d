/*
 * Runs one table of entries through a form's two text boxes and through the desktop's input box,
 * and checks what is kept. enter() delivers an entry in the way its How says, and the tests then
 * compare the widget's text, the model's text, the beeps and the messages. The messages are
 * expected later than the entry itself, so the checks look at the list of boxes once before events
 * are processed and once after. Beeps and boxes add up on shared objects, so they are reset ahead
 * of each entry.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <vector>

#include "common/codepage.h"
#include "tests/common/qt/bound_form.h"
#include "tests/support/scripted_qt_desktop.h"

using namespace forms;

namespace {

// Assistive tools insert at the caret (EditableText's InsertText) or set the whole text
// (SetTextContents, setText on the accessible object).
enum class How { Typed, Composed, Pasted, Inserted, SetWhole };

struct Entry {
    const char* name;
    How how;
    QString text;
    QString kept;  // what the box shows and the model holds afterwards
    // Counted per entry, not per character: "a😀b𠮷c" loses two characters and beeps once.
    int beeps;
    // Null when no message is expected, as for a double quote, which beeps without one. A
    // character is named once, in order of first appearance, and ten at most: the eleven pasted
    // syllables are named up to "차".
    const char* named = nullptr;  // the characters a message names once the entry has finished
};

// Japanese input methods on Linux type a neighbour of some code page 932 characters; a box
// keeps the character code page 932 reads back. What it cannot hold at all is left out and
// named in a message, and so is a double quote, which would end the text in a record file; a
// tab becomes a space.
const Entry kEntries[] = {
    {"typed wave dash", How::Typed, "〜", "～", 0},
    {"typed minus sign", How::Typed, "−", "－", 0},
    {"composed time with a wave dash", How::Composed, "10時〜", "10時～", 0},
    {"pasted time with a wave dash", How::Pasted, "10時〜", "10時～", 0},
    {"inserted time with a wave dash", How::Inserted, "10時〜", "10時～", 0},
    {"composed neighbours", How::Composed, "‖¢£¬—", "∥￠￡￢―", 0},
    {"pasted neighbours", How::Pasted, "−¢£¬", "－￠￡￢", 0},
    {"neighbours set whole", How::SetWhole, "−¢£¬", "－￠￡￢", 0},
    {"composed with an emoji and 𠮷", How::Composed, "a😀b𠮷c", "abc", 1, "😀、𠮷"},
    {"pasted with an emoji and a wave dash", How::Pasted, "x😀y〜", "xy～", 1, "😀"},
    {"inserted 𠮷 twice", How::Inserted, "𠮷田𠮷", "田", 1, "𠮷"},
    {"typed emoji", How::Typed, "😀", "", 1, "😀"},
    {"composed of nothing it can hold", How::Composed, "😀𠮷", "", 1, "😀、𠮷"},
    {"inserted nothing it can hold", How::Inserted, "😀", "", 1, "😀"},
    {"set whole to nothing it can hold", How::SetWhole, "𠮷", "", 1, "𠮷"},
    {"pasted eleven it cannot hold", How::Pasted, "가나다라마바사아자차카", "", 1,
     "가、나、다、라、마、바、사、아、자、차"},
    {"typed double quote", How::Typed, "\"", "", 1},
    {"composed with double quotes", How::Composed, "a\"b\"c", "abc", 1},
    {"pasted with double quotes and a wave dash", How::Pasted, "\"10時〜\"", "10時～", 1},
    {"inserted double quote", How::Inserted, "a\"b", "ab", 1},
    {"pasted double quotes around 𠮷", How::Pasted, "\"𠮷\"a", "a", 1, "𠮷"},
    {"pasted tabs", How::Pasted, "\t山田\t太郎", " 山田 太郎", 0},
    {"composed tab", How::Composed, "a\tb", "a b", 0},
    {"inserted tab", How::Inserted, "a\tb", "a b", 0},
    {"tab set whole", How::SetWhole, "\t", " ", 0},
};

void enter(QWidget* w, How how, const QString& text) {
    switch (how) {
        case How::Typed:
            // Steps by code point, so that 😀, two UTF-16 units, arrives as one key press and not
            // as two halves.
            for (char32_t c : text.toUcs4()) {
                const QString character = QString::fromUcs4(&c, 1);
                // The event's text carries the character; the key code says nothing about it.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
                QApplication::sendEvent(w, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
                QApplication::sendEvent(w, &release);
            }
            break;
        case How::Composed: {
            // The whole text is committed in one event, so a box has to sort out good and bad
            // characters within a single string.
            QInputMethodEvent e;
            e.setCommitString(text);
            QApplication::sendEvent(w, &e);
            break;
        }
        case How::Pasted:
            // QWidget has no paste(), so the widget is cast to whichever of the two box classes it
            // is.
            QApplication::clipboard()->setText(text);
            if (auto* line = qobject_cast<QLineEdit*>(w))
                line->paste();
            else if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
                multi->paste();
            break;
        case How::Inserted: {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            // Inserting at the caret leaves the rest of the text alone, whereas SetWhole replaces
            // it.
            a->editableTextInterface()->insertText(a->textInterface()->cursorPosition(), text);
            break;
        }
        case How::SetWhole:
            QAccessible::queryAccessibleInterface(w)->setText(QAccessible::Value, text);
            break;
    }
}

// The widget must be a QLineEdit or a QPlainTextEdit; the second cast is used without a test.
QString shown(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
}

// True when the text survives the way to code page 932 and back unchanged. A kept "〜" would come
// back as "～" and compare unequal.
bool savedAsShown(const std::string& text) {
    return cp932::decode(cp932::encode(text)) == text;
}

// At most one message per entry, with the refused characters together: "😀、𠮷" gives one box
// beginning with 「😀、𠮷」.
std::vector<std::string> messagesOf(const Entry& e) {
    if (!e.named)
        return {};
    return {std::string("「") + e.named +
            "」はファイルに書けない文字のため、入力できませんでした。"};
}

class InputFolding : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        auto scripted = std::make_unique<ScriptedQtDesktop>("Test");
        // Taken before the move, which leaves scripted empty. The desktop member owns the object
        // from then on, and person is a plain view of it for reading the boxes.
        person = scripted.get();
        desktop = std::move(scripted);
        open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top()));
    }
    // The boxes shown once the entry has finished, none before.
    void expectMessagesAfterwards(const Entry& e) {
        // Looked at before events run: a message opened while the box was still handling the input
        // would already be here.
        EXPECT_TRUE(person->boxes.empty()) << "no box inside the entry";
        QCoreApplication::processEvents();
        EXPECT_EQ(person->boxes, messagesOf(e));
    }

    ScriptedQtDesktop* person = nullptr;
};

TEST_F(InputFolding, TextBoxesKeepWhatCodePage932ReadsBack) {
    for (TextBox* box : {&form->Text1, &form->Text2}) {
        for (const Entry& e : kEntries) {
            SCOPED_TRACE(box->name() + ": " + e.name);
            // Emptied before the records are cleared, so that nothing this reset may raise is
            // counted for the entry.
            box->setText("");
            form->keys.clear();
            desktop->beeps = 0;
            person->boxes.clear();
            QWidget* w = widget(*box);
            w->setFocus();
            enter(w, e.how, e.text);
            expectMessagesAfterwards(e);
            EXPECT_EQ(shown(w), e.kept);
            EXPECT_EQ(QString::fromStdString(box->text()), e.kept);
            EXPECT_TRUE(savedAsShown(box->text()));
            EXPECT_EQ(desktop->beeps, e.beeps);
            // The keys are compared for Text1 alone. Typing or composing "〜" must report the code
            // of "～", and a refused character reports nothing, since the list is built from the
            // kept text. Pasting, inserting and setting whole must report no key at all.
            if (box == &form->Text1) {
                std::vector<int> keys;
                if (e.how == How::Typed || e.how == How::Composed)
                    for (char32_t c : e.kept.toUcs4())
                        keys.push_back(static_cast<int>(c));
                EXPECT_EQ(form->keys, keys) << "KeyPress gives the character kept";
            }
        }
    }
}

// Quotes and tabs the program or a file put in a box stay, and the box stays editable, by
// keys and by an assistive tool.
TEST_F(InputFolding, QuotesAndTabsFromTheProgramStay) {
    for (TextBox* box : {&form->Text1, &form->Text2}) {
        SCOPED_TRACE(box->name());
        desktop->beeps = 0;
        box->setText("say\t\"hi\"");
        QWidget* w = widget(*box);
        w->setFocus();
        // Puts the caret behind the program's text, so that what follows is appended.
        QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
        // The "!" is accepted and the quote refused, which is the single beep expected below; the
        // quotes already in the box are not touched by either entry.
        enter(w, How::Typed, "!\"");
        enter(w, How::Inserted, "?");
        EXPECT_EQ(box->text(), "say\t\"hi\"!?");
        EXPECT_EQ(shown(w), "say\t\"hi\"!?");
        EXPECT_EQ(desktop->beeps, 1);
    }
    // Handed over before inputBox() is called, because that call returns only when the dialog has
    // been closed, here by accept().
    atNextBox([&](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // Moves to the end without selecting, so that the "x" is added to the preset text and does
        // not replace it.
        edit->end(false);
        enter(edit, How::Typed, "\"x");
        qobject_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(desktop->inputBox("名前", "t", "\"a\""), "\"a\"x");
}

TEST_F(InputFolding, TheInputBoxKeepsWhatCodePage932ReadsBack) {
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.name);
        desktop->beeps = 0;
        person->boxes.clear();
        QString inBox;
        std::vector<std::string> boxesInside;
        atNextBox([&](QWidget* w) {
            auto* edit = w->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            enter(edit, e.how, e.text);
            // A copy from before events run, compared once the dialog is gone; person->boxes
            // itself may grow in the next step.
            boxesInside = person->boxes;
            QCoreApplication::processEvents();
            // Read while the dialog still exists; the answer returned by inputBox() is compared
            // with the same expected text separately.
            inBox = edit->text();
            qobject_cast<QDialog*>(w)->accept();
        });
        const std::string answer = desktop->inputBox("名前", "t", "");
        EXPECT_TRUE(boxesInside.empty());
        EXPECT_EQ(person->boxes, messagesOf(e));
        EXPECT_EQ(inBox, e.kept);
        EXPECT_EQ(QString::fromStdString(answer), e.kept);
        EXPECT_EQ(desktop->beeps, e.beeps);
    }
}

}  // namespace
