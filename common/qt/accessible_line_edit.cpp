/*
 * Presents each QLineEdit to assistive technology as readable, selectable and editable text, and
 * repeats the selection event after keyboard focus. The accessible object holds no text of its
 * own: each call reads the widget, so answers follow its current state. Questions about items
 * before, at or after an offset all go through answer(), which looks the offset up in the list of
 * edges from textItemEdges. Text is handed out through shown() or readable(), which keep back what
 * a password box holds. The event filter works apart from this and is installed once, after the
 * application object exists.
 */
#include "common/qt/accessible_line_edit.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>
#include <vector>

#include "common/qt/accessible_interfaces.h"

namespace qtforms {

namespace {

// Assistive technology asks with -1 for the text's length and -2 for the cursor.
constexpr int kLength = -1;
constexpr int kCursor = -2;

// Holds the start of each line: 0 and the place after each line feed. A feed that ends the text
// starts no further line, so "ab\ncd" gives 0 and 3, but "ab\n" only 0.
std::vector<int> lineEdges(const QString& text) {
    std::vector<int> edges{0};
    for (qsizetype at = text.indexOf(QChar::LineFeed); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QChar::LineFeed, at + 1))
        edges.push_back(static_cast<int>(at + 1));
    return edges;
}

// Where the items of this kind begin and end in the text: 0, each edge in order, and the
// text's length. Paragraphs and lines are the text's lines; NoBoundary is the whole text.
std::vector<int> textItemEdges(const QString& text, QAccessible::TextBoundaryType type) {
    const int length = static_cast<int>(text.size());
    std::vector<int> edges{0};
    switch (type) {
        case QAccessible::NoBoundary:
            break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            edges = lineEdges(text);
            break;
        case QAccessible::CharBoundary:
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary: {
            const auto kind = type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                              : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                  : QTextBoundaryFinder::Sentence;
            QTextBoundaryFinder finder(kind, text);
            // Word and sentence boundaries count only where an item starts or ends, so what lies
            // between two words is one item: "ab, cd" gives 0, 2, 4 and 6, with ", " as the middle
            // item. Graphemes need no such test.
            constexpr auto kEdge =
                QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
            // Each step moves on, so this ends by the text's end.
            for (qsizetype at = finder.toNextBoundary(); at > edges.back() && at < length;
                 at = finder.toNextBoundary())
                if (kind == QTextBoundaryFinder::Grapheme || (finder.boundaryReasons() & kEdge))
                    edges.push_back(static_cast<int>(at));
            break;
        }
    }
    // The edges found so far all lie below the length, so the list stays strictly ascending, as
    // the binary search in answer() requires. An empty text keeps the single edge 0 and so has no
    // items.
    if (length > 0)
        edges.push_back(length);
    return edges;
}

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
  public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        // Qt reports the objects connected to these signals as controlled by the box.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // Each base has its own address within the object, so the pointer is cast to the wanted
    // interface before it becomes void*. Without that the caller would use the wrong function
    // table.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        QString str;
        if (t == QAccessible::Value)
            str = shown();
        // An empty string counts as no answer: the base class is asked next, and only a
        // description that is still empty takes the placeholder.
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = edit()->placeholderText();
        return str;
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // The validator may rewrite its argument, so it gets a copy, and that copy is what goes
        // into the box. Anything short of Acceptable, Intermediate included, leaves the box as it
        // was.
        QString wanted = text;
        int position = 0;
        if (const QValidator* v = edit()->validator();
            v && v->validate(wanted, position) != QValidator::Acceptable)
            return;
        edit()->setText(wanted);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = edit()->isReadOnly();
        // Each echo mode other than Normal counts as a password, in line with shown() and
        // readable().
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    // Text ------------------------------------------------------------------------------------

    int characterCount() const override { return static_cast<int>(edit()->text().size()); }

    // With "hello", 1 to -1 gives "ello" and 3 to 99 gives "lo"; a start at or past the end gives
    // nothing. A password box has no readable text here, so the result is empty at any offsets.
    QString text(int startOffset, int endOffset) const override {
        const QString all = readable();
        const int length = static_cast<int>(all.size());
        if (endOffset == kLength)
            endOffset = length;
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, 0, length);
        return startOffset < endOffset ? all.mid(startOffset, endOffset - startOffset) : QString();
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return answer(offset, type, -1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return answer(offset, type, 0, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return answer(offset, type, 1, startOffset, endOffset);
    }

    // A one-line box shows its whole text in one font and colour.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // The end is the offset after the last selected character. With no selection, or an index
    // other than 0, both offsets stay 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = static_cast<int>(edit()->selectionStart());
        *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
    }
    // The box holds one selection at most, so a new one replaces the old.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    // QLineEdit takes a length where the interface gives an end: 2 to 5 becomes start 2, length 3.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            edit()->deselect();
    }

    // From where the cursor shows, so that the box's margins and scrolling count.
    QRect characterRect(int offset) const override {
        // The displayed text is measured, not the real one, so a password's rectangles fit its
        // mask characters.
        const QString all = edit()->displayText();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const int cursor = edit()->cursorPosition();
        const QRect at = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The cursor's place is known, so the character lies off it by the difference of two text
        // widths. With the cursor after 3 characters at x 40, widths of 24 for those three and 8
        // for the first put offset 1 at 40 + 8 - 24 = 24.
        const int x = at.left() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(cursor));
        const QRect r(x, at.top(), metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The box scrolls to follow its cursor. The start comes last, so it is the end that drops
        // out of view when both do not fit, and the cursor stays at the start.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // Editable text ---------------------------------------------------------------------------

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting come here too, as a replacement by nothing and as one of an empty
    // range. In "abcd", "x" over 1 to 3 gives "axd".
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        QString all = edit()->text();
        const int length = static_cast<int>(all.size());
        if (endOffset == kLength)
            endOffset = length;
        startOffset = std::clamp(startOffset, 0, length);
        // The lower bound is the start, so a reversed range becomes an insertion at the start and
        // the length below is never negative.
        endOffset = std::clamp(endOffset, startOffset, length);
        // setText moves the cursor to the end and clears the undo history.
        edit()->setText(all.replace(startOffset, endOffset - startOffset, text));
    }

  private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // What the box shows of its text: none of a password.
    QString shown() const {
        // The masked modes give one star for each character, so five characters read as "*****".
        // NoEcho gives away not even the length.
        switch (edit()->echoMode()) {
            case QLineEdit::Normal:
                return edit()->text();
            case QLineEdit::NoEcho:
                return {};
            default:
                return QString(edit()->text().size(), QLatin1Char('*'));
        }
    }
    // Reading by offset yields nothing at all for a password, not even the stars that shown()
    // gives.
    QString readable() const {
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
    }

    // The item before (-1), at (0) or after (1) the offset. At the text's end the item at the
    // offset is the last one, and there is no character there. Nothing answers -1, -1.
    QString answer(int offset, QAccessible::TextBoundaryType type, int side, int* startOffset,
                   int* endOffset) const {
        *startOffset = *endOffset = -1;
        const QString all = readable();
        const int length = static_cast<int>(all.size());
        if (offset == kCursor)
            offset = cursorPosition();
        else if (offset == kLength)
            offset = length;
        // A password box ends here as well, since its readable text is empty.
        if (all.isEmpty() || offset < 0 || offset > length)
            return {};
        const std::vector<int> edges = textItemEdges(all, type);
        // the item holding the offset; the one past the last at the text's end
        const auto next = std::upper_bound(edges.begin(), edges.end(), offset);
        // Items run from one edge up to the next, without it. For the words of "ab cd" the edges
        // are 0, 2, 3 and 5; offset 3 has 5 as the next edge, so the index is 2, "cd". The item
        // before is 1, the space, and the one after would be 3, which does not exist.
        int index = static_cast<int>(next - edges.begin()) - 1;
        const int items = static_cast<int>(edges.size()) - 1;
        // At the text's end the index is one past the last item. That suits the item before, where
        // side takes it back by one, so only the item at the offset needs a correction.
        if (side == 0 && offset == length) {
            if (type == QAccessible::CharBoundary) {
                *startOffset = *endOffset = length;
                return {};
            }
            index = items - 1;
        }
        index += side;
        // The whole text has no neighbours. Without this test the item before the text's end would
        // be index 1 - 1 = 0, the whole text.
        if (type == QAccessible::NoBoundary && side != 0)
            return {};
        if (index < 0 || index >= items)
            return {};
        *startOffset = edges[static_cast<std::size_t>(index)];
        *endOffset = edges[static_cast<std::size_t>(index) + 1];
        return all.mid(*startOffset, *endOffset - *startOffset);
    }
};

// A box reached by Tab selects its text as the focus comes in, and that is told before the
// focus itself: a reader reads the text for the selection, then again for the focus. Told again
// after the focus, the selection replaces the first telling, and is then no change. Over AT-SPI
// only.
class SelectionAfterFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Returns false on each path, so the focus event still reaches the box.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !QAccessible::isActive())
            return false;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // Queued, the telling waits until control is back in the event loop, after this focus
        // event has been handled. The box is the call's context, so Qt drops the call if the box
        // is destroyed first.
        if (edit && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason))
            QMetaObject::invokeMethod(
                edit, [edit] { tellSelection(edit); }, Qt::QueuedConnection);
        return false;
    }

  private:
    static void tellSelection(QLineEdit* edit) {
        // Tested again, because the selection or the reader may have gone while the call was
        // queued.
        if (!edit->hasSelectedText() || !QAccessible::isActive())
            return;
        const int start = static_cast<int>(edit->selectionStart());
        QAccessibleTextSelectionEvent told(edit, start,
                                           start + static_cast<int>(edit->selectedText().size()));
        // The event takes the selection's end for the cursor by default, but the box's cursor may
        // stand at the start.
        told.setCursorPosition(edit->cursorPosition());
        QAccessible::updateAccessibility(&told);
    }
};

}  // namespace

void tellLineEditSelectionAfterFocus() {
    // The application owns the filter and deletes it; the pointer then turns null, so a later
    // application object gets a filter of its own. While the filter lives, further calls do
    // nothing.
    static QPointer<SelectionAfterFocus> filter;
    if (filter || !readersUseAtSpi())
        return;
    filter = new SelectionAfterFocus(QCoreApplication::instance());
    // On the application object the filter sees the events of all widgets, so boxes created later
    // need no setup.
    QCoreApplication::instance()->installEventFilter(filter);
}

// The class name is compared as well as the type: Qt also asks for each base class in turn, and a
// class derived from QLineEdit matches when its base is asked for.
QAccessibleInterface* accessibleLineEdit(const QString& className, QObject* object) {
    auto* edit =
        className == QLatin1String("QLineEdit") ? qobject_cast<QLineEdit*>(object) : nullptr;
    return edit ? new LineEditAccessible(edit) : nullptr;
}

}  // namespace qtforms
