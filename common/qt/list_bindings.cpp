#include "common/qt/list_bindings.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>

#include "common/qt/accessible_interfaces.h"
#include "common/qt/convert.h"
#include "common/qt/layout_style.h"

namespace qtforms {

namespace {

void syncLook(QListView* w, const forms::Control& m) {
    setColourRole(w, QPalette::Base, qColour(m.backColour()));
    setColourRole(w, QPalette::Text, qColour(m.foreColour()));
}

}  // namespace

int ListRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

// Views ask for an index of every row when they lay the rows out.
QModelIndex ListRows::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || row >= rows_ || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

QVariant ListRows::data(const QModelIndex& index, int role) const {
    const auto row = static_cast<std::size_t>(index.row());
    if (role != Qt::DisplayRole || !index.isValid() || !texts_ || row >= texts_->size())
        return {};
    return shownText((*texts_)[row]);
}

void ListRows::showAll(const std::vector<std::string>* texts) {
    beginResetModel();
    texts_ = texts;
    rows_ = texts ? static_cast<int>(texts->size()) : 0;
    endResetModel();
}

void ListRows::edited(int at, int removed, int inserted) {
    if (removed > 0) {
        beginRemoveRows({}, at, at + removed - 1);
        rows_ -= removed;
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, at, at + inserted - 1);
        rows_ += inserted;
        endInsertRows();
    }
}

PickList::PickList(QWidget* parent) : QListView(parent), rows_(new ListRows(this)) {
    setModel(rows_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    useLayoutStyle(this);
    // Its frame and rows cover it: the client area need not paint what lies under it.
    setAutoFillBackground(true);
}

int PickList::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void PickList::showSelected(int row) {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    const int current = currentIndex().row();
    const bool right =
        row < 0 ? selected.isEmpty() && current < 0
                : current == row && selected.size() == 1 && selected.front().row() == row;
    if (!right)
        selectionModel()->setCurrentIndex(rows_->index(row), QItemSelectionModel::ClearAndSelect);
}

QItemSelectionModel::SelectionFlags PickList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void PickList::mousePressEvent(QMouseEvent* event) {
    mouseDown_ = true;
    QListView::mousePressEvent(event);
}

void PickList::mouseReleaseEvent(QMouseEvent* event) {
    mouseDown_ = false;
    QListView::mouseReleaseEvent(event);
}

// Reached by keys, a list is told focused as a whole, after anything its rows told: a screen
// reader then names the list and its length but not the row highlighted, which the arrow keys
// leave unspoken when the list holds one row. The row is told after the list.
void PickList::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && QAccessible::isActive() && readersUseAtSpi())
        QMetaObject::invokeMethod(
            this, [this] { tellCurrentRow(); }, Qt::QueuedConnection);
}

void PickList::tellCurrentRow() {
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
}

ListBoxBinding::ListBoxBinding(forms::ListBox& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), widget_(new PickList(clientArea)) {
    // The selection, not the current row: keyboard focus alone puts the current row on the
    // first entry without selecting it. The selection model is not the widget, so its signals
    // are not blocked while the program's changes are painted.
    connect(widget_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        auto* list = as<forms::ListBox>();
        if (list && !widget_->signalsBlocked())
            static_cast<void>(list->setListIndex(widget_->selectedRow()));
    });
}

void ListBoxBinding::listenToModel(bool listening) {
    auto& list = *as<forms::ListBox>();
    if (listening)
        list.onItemsEdited = [this](const forms::ListBox::ItemsEdit& edit) { itemsEdited(edit); };
    else
        list.onItemsEdited = nullptr;
}

void ListBoxBinding::itemsEdited(const forms::ListBox::ItemsEdit& edit) {
    if (!following_)
        return;
    // A selected row that goes is the program's change, not the person's.
    const QSignalBlocker blocker(widget_);
    widget_->rows().edited(edit.at, edit.removed, edit.inserted);
}

void ListBoxBinding::sync() {
    const auto& m = *as<forms::ListBox>();
    if (!following_) {
        widget_->rows().showAll(&m.items());
        following_ = attached();
    }
    widget_->showSelected(m.listIndex());
    syncLook(widget_, m);
    syncFont(widget_);
    syncPlacement(widget_);
}

void ListBoxBinding::released() {
    // The items are gone or no longer followed.
    widget_->rows().showAll(nullptr);
    following_ = false;
}

FileListBinding::FileListBinding(forms::FileList& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), widget_(new PickList(clientArea)) {
    widget_->rows().showAll(&shownNames_);
    // A press selects as it lands, a drag as it moves; keys only move the highlight.
    connect(widget_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (widget_->mouseDown() && !widget_->signalsBlocked())
            mousePicks(widget_->selectedRow());
    });
    // A press on the highlighted row changes no selection.
    connect(widget_, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { mousePicks(index.row()); });
    widget_->installEventFilter(this);
}

void FileListBinding::mousePicks(int row) {
    auto* files = as<forms::FileList>();
    if (files && row >= 0 && row != files->listIndex())
        files->clickName(row);
}

void FileListBinding::keyPicks() {
    auto* files = as<forms::FileList>();
    const int row = widget_->currentIndex().row();
    if (files && row >= 0)
        files->clickName(row);
}

bool FileListBinding::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Reached by keys, the highlight shows where Enter would pick.
        const QModelIndex current = widget_->currentIndex();
        const bool byMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        if (!byMouse && widget_->selectedRow() < 0 && widget_->rows().rowCount() > 0)
            widget_->showSelected(current.isValid() ? current.row() : 0);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
        return false;
    keyPicks();
    return true;
}

void FileListBinding::syncRows(const std::vector<std::string>& names) {
    if (names == shownNames_)
        return;
    const int rows = static_cast<int>(shownNames_.size());
    const int wanted = static_cast<int>(names.size());
    auto same = [&](int row, int name) {
        return shownNames_[static_cast<std::size_t>(row)] == names[static_cast<std::size_t>(name)];
    };
    int head = 0;
    while (head < rows && head < wanted && same(head, head))
        ++head;
    int tail = 0;
    while (tail < rows - head && tail < wanted - head && same(rows - 1 - tail, wanted - 1 - tail))
        ++tail;
    // Rows go, then rows come, so that the texts agree with the rows at every step.
    const auto at = shownNames_.begin() + head;
    shownNames_.erase(at, at + (rows - head - tail));
    widget_->rows().edited(head, rows - head - tail, 0);
    shownNames_.insert(shownNames_.begin() + head, names.begin() + head, names.end() - tail);
    widget_->rows().edited(head, 0, wanted - head - tail);
}

void FileListBinding::sync() {
    const auto& m = *as<forms::FileList>();
    if (m.visible())
        syncRows(m.names());
    // The rows of a hidden list may show an older read of the directory.
    if (m.visible() || shownNames_ == m.names())
        widget_->showSelected(m.listIndex());
    syncLook(widget_, m);
    syncFont(widget_);
    syncPlacement(widget_);
    // A list that the program shows takes the focus; one shown from the start does not.
    const bool showing = shown_ && !*shown_ && m.visible();
    shown_ = m.visible();
    if (showing && attached())
        widget_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qtforms
