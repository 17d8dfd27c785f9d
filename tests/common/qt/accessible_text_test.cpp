/*
 * Asks text boxes, through Qt's accessibility interfaces, what a screen reader would ask: text by
 * boundary, places of characters, runs of attributes, and edits. The sweeps build a text with
 * sample(), put it in a box and let expectSound() compare the answers at each offset with that
 * same text. They are passed whole to finishesInChild(), whose result decides the test. The other
 * tests work directly on Text1 of the fixture's form, which is opened before each of them.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <initializer_list>
#include <limits>
#include <string>

#include "tests/common/qt/bound_form.h"
#include "tests/support/child_process.h"

using namespace forms;

namespace {

// Words, spaces, sentences and Japanese, cut to `length` characters; a multi-line box's has
// line breaks too.
QString sample(int length, bool multiLine) {
    // Both patterns are 28 characters long and differ only at index 19, a line break or a space. A
    // text of 10 therefore has no break, while one of 100 has three, at 19, 47 and 75.
    const QString pattern = multiLine ? QStringLiteral("Yamada Taro. 山田 太郎。\nIt is.  ")
                                      : QStringLiteral("Yamada Taro. 山田 太郎。 It is.  ");
    QString text;
    while (text.size() < length)
        text += pattern;
    // The loop overshoots in whole patterns, 112 characters for a length of 100, and the cut makes
    // it exact. The cut may fall inside a word.
    return text.left(length);
}

const struct {
    QAccessible::TextBoundaryType type;
    const char* name;
} kBoundaries[] = {
    {QAccessible::CharBoundary, "char"},         {QAccessible::WordBoundary, "word"},
    {QAccessible::SentenceBoundary, "sentence"}, {QAccessible::ParagraphBoundary, "paragraph"},
    {QAccessible::LineBoundary, "line"},         {QAccessible::NoBoundary, "none"},
};

// The values index kAskNames, so the two must keep the same order.
enum class Ask { Before, At, After };
const char* const kAskNames[] = {"before", "at", "after"};

QString ask(QAccessibleTextInterface* text, Ask what, int offset,
            QAccessible::TextBoundaryType type, int* start, int* end) {
    switch (what) {
        case Ask::Before:
            return text->textBeforeOffset(offset, type, start, end);
        case Ask::At:
            return text->textAtOffset(offset, type, start, end);
        case Ask::After:
            return text->textAfterOffset(offset, type, start, end);
    }
    return {};
}

// What a reader may rely on: a range inside the text that holds the text answered. Of a one-line
// box also: on the right side of the offset; the item at an offset inside the text is never
// empty; past the text, nothing.
void expectSound(QAccessibleTextInterface* face, const QString& all, const std::string& where,
                 bool strict) {
    // An ASSERT that fails below returns from this function only, skipping the offsets not yet
    // tried; the caller goes on.
    const int length = static_cast<int>(all.size());
    for (const auto& boundary : kBoundaries) {
        for (Ask what : {Ask::Before, Ask::At, Ask::After}) {
            for (int offset = -1; offset <= length + 1; ++offset) {
                // No correct answer contains -7, so in strict mode a call that leaves either
                // output unwritten fails the range check.
                int start = -7, end = -7;
                const QString got = ask(face, what, offset, boundary.type, &start, &end);
                // Offset -1 stands for the end of the text: in a text of 10 it is checked as 10.
                const int at = offset == -1 ? length : offset;
                const std::string label = where + ", " + boundary.name + ", " +
                                          kAskNames[static_cast<int>(what)] + " " +
                                          std::to_string(offset) + " of " + std::to_string(length);
                // Here an answer is checked only when it gives a real range; one with a negative
                // start or a reversed range is passed over.
                if (!strict) {
                    if (start >= 0 && end >= start) {
                        ASSERT_LE(end, length) << label;
                        EXPECT_EQ(got, all.mid(start, end - start)) << label;
                    }
                    continue;
                }
                if (offset > length) {
                    EXPECT_TRUE(got.isEmpty()) << label;
                    EXPECT_EQ(start, -1) << label;
                    EXPECT_EQ(end, -1) << label;
                    continue;
                }
                // No answer must be complete: both ends -1 and the text empty, never one end
                // alone.
                if (start == -1 || end == -1) {
                    EXPECT_EQ(start, end) << label;
                    EXPECT_TRUE(got.isEmpty()) << label;
                } else {
                    ASSERT_TRUE(0 <= start && start <= end && end <= length)
                        << label << ": " << start << ".." << end;
                    EXPECT_EQ(got, all.mid(start, end - start)) << label;
                }
                // An offset at the end has no character under it, so it may go unanswered. The end
                // of a range is exclusive: a range 3..5 holds offsets 3 and 4.
                if (what == Ask::At && at < length) {
                    EXPECT_FALSE(got.isEmpty()) << label;
                    EXPECT_TRUE(start <= at && at < end) << label << ": " << start << ".." << end;
                }
                // As the end is exclusive, it may equal the offset: 3..5 lies before 5. The item
                // after must start beyond the offset itself.
                if (what == Ask::Before && start >= 0) {
                    EXPECT_LE(end, at) << label;
                }
                if (what == Ask::After && start >= 0) {
                    EXPECT_GT(start, at) << label;
                }
            }
        }
    }
}

class BoxText : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        open();
    }

    // Null when the widget has no accessible interface or that interface has no text, so callers
    // check it before use. Qt keeps ownership of what is returned.
    QAccessibleTextInterface* textOf(const Control& box) const {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget(box));
        return face ? face->textInterface() : nullptr;
    }
};

}  // namespace

// Every boundary at every offset of short and long texts, at their ends and past them, answers
// at once in one-line and multi-line boxes.
TEST_F(BoxText, EveryBoundaryAtEveryOffsetAnswersSoundly) {
    const auto everyBox = [&] {
        for (TextBox* box : {&form->Text1, &form->Text2}) {
            for (int length : {0, 1, 10, 100}) {
                const QString all = sample(length, box->multiLine());
                std::string text = all.toStdString();
                // The box is given "\r\n" for each break, but the count below expects a break to
                // be one character. The search resumes two further on because the new '\n' sits at
                // at + 1: a break at 19 becomes 19 and 20, and looking from 20 would find it again
                // forever.
                if (box->multiLine())
                    for (std::size_t at = text.find('\n'); at != std::string::npos;
                         at = text.find('\n', at + 2))
                        text.replace(at, 1, "\r\n");
                box->setText(text);
                QAccessibleTextInterface* face = textOf(*box);
                ASSERT_NE(face, nullptr);
                ASSERT_EQ(face->characterCount(), length);
                expectSound(face, all, box->name(), !box->multiLine());
            }
        }
    };
    EXPECT_TRUE(finishesInChild(30, everyBox));
}

// The toolkit's own one-line boxes, in the input box and the file dialogs, answer the same.
TEST_F(BoxText, DialogBoxesAnswerSoundlyToo) {
    const auto everyDialog = [&] {
        QInputDialog input;
        input.setTextValue(sample(10, false));
        QFileDialog files;
        // Qt's own dialog is built from widgets, so it has line edits to find; a native one would
        // have none and fail the check that the list is not empty.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.selectFile(sample(10, false));
        for (QWidget* dialog : std::initializer_list<QWidget*>{&input, &files}) {
            const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
            ASSERT_FALSE(boxes.isEmpty());
            for (QLineEdit* box : boxes) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
                ASSERT_NE(face, nullptr);
                ASSERT_NE(face->textInterface(), nullptr);
                // The expected text is read from the box itself, so line edits that never received
                // the sample are checked as well.
                expectSound(face->textInterface(), box->text(), box->metaObject()->className(),
                            true);
            }
        }
    };
    EXPECT_TRUE(finishesInChild(30, everyDialog));
}

// Edits through assistive technology reach the box and its model; offsets past the text's ends
// are taken at the ends.
TEST_F(BoxText, EditsThroughTheEditableTextReachTheModel) {
    enum Op { Insert, Delete, Replace };
    // The starting text has five characters, so inserting at 9 appends and at -3 prepends, and
    // deleting 2..99 leaves the first two. A reversed range, 3..1, deletes nothing. For a
    // replacement, an end of -1 means the end of the text.
    const struct {
        Op op;
        int start, end;
        const char* text;
        const char* after;
    } cases[] = {
        {Insert, 0, 0, "A", "A山田 太郎"},
        {Insert, 5, 5, "!", "山田 太郎!"},
        {Insert, 9, 9, "!", "山田 太郎!"},
        {Insert, -3, -3, "A", "A山田 太郎"},
        {Delete, 0, 3, "", "太郎"},
        {Delete, 2, 99, "", "山田"},
        {Delete, 3, 1, "", "山田 太郎"},
        {Replace, 0, 2, "鈴木", "鈴木 太郎"},
        {Replace, 0, -1, "鈴木一郎", "鈴木一郎"},
    };
    for (const auto& c : cases) {
        // Set again for each case, so no edit builds on the one before.
        form->Text1.setText("山田 太郎");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget(form->Text1));
        ASSERT_NE(face, nullptr);
        QAccessibleEditableTextInterface* edit = face->editableTextInterface();
        ASSERT_NE(edit, nullptr);
        const QString text = QString::fromUtf8(c.text);
        switch (c.op) {
            case Insert:
                edit->insertText(c.start, text);
                break;
            case Delete:
                edit->deleteText(c.start, c.end);
                break;
            case Replace:
                edit->replaceText(c.start, c.end, text);
                break;
        }
        EXPECT_EQ(form->Text1.text(), c.after) << c.op << " " << c.start << ".." << c.end;
    }
}

// A character's place is on the box's line, left to right.
TEST_F(BoxText, CharactersLieInTheBoxInOrder) {
    form->Text1.setText("Ab 山田");
    QWidget* box = widget(form->Text1);
    QAccessibleTextInterface* face = textOf(form->Text1);
    ASSERT_NE(face, nullptr);
    // Character rectangles are in screen coordinates, so the box has to be mapped to the screen
    // before they are compared.
    const QRect inBox(box->mapToGlobal(QPoint(0, 0)), box->size());
    // Lower than any real edge, so the first character passes the comparison too.
    int left = std::numeric_limits<int>::min();
    for (int i = 0; i < face->characterCount(); ++i) {
        const QRect r = face->characterRect(i);
        EXPECT_FALSE(r.isEmpty()) << i;
        EXPECT_TRUE(inBox.contains(r.center())) << i;
        EXPECT_GT(r.left(), left) << i;
        left = r.left();
    }
    // The offset just past the last character has no place.
    EXPECT_TRUE(face->characterRect(face->characterCount()).isEmpty());
}

// A reader reads each run of attributes in turn: a one-line box is one run, read once, whole.
TEST_F(BoxText, OneLineBoxIsOneRunOfAttributes) {
    for (const char* text : {"ABC", "2027010", "山田 太郎"}) {
        form->Text1.setText(text);
        QAccessibleTextInterface* face = textOf(form->Text1);
        ASSERT_NE(face, nullptr);
        const int length = face->characterCount();
        // The end offset is included: for "ABC" each of 0, 1, 2 and 3 must answer 0..3. A shorter
        // run would make a reader ask again from where it ended.
        for (int offset = 0; offset <= length; ++offset) {
            int start = -7, end = -7;
            face->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << text << " at " << offset;
            EXPECT_EQ(end, length) << text << " at " << offset;
        }
    }
}
