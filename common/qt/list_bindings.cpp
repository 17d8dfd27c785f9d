#include "common/qt/list_bindings.h"

#include "common/qt/convert.h"

namespace qtforms {

namespace {

void syncLook(QListWidget* w, const forms::Control& m) {
    setColourRole(w, QPalette::Base, qColour(m.backColour()));
    setColourRole(w, QPalette::Text, qColour(m.foreColour()));
}

}  // namespace

PickList::PickList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

int PickList::selectedRow() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

QItemSelectionModel::SelectionFlags PickList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void syncRows(QListWidget* widget, const std::vector<std::string>& items) {
    const int rows = widget->count();
    const int wanted = static_cast<int>(items.size());
    auto same = [&](int row, int item) {
        return widget->item(row)->text() == shownText(items[static_cast<std::size_t>(item)]);
    };
    int head = 0;
    while (head < rows && head < wanted && same(head, head))
        ++head;
    int tail = 0;
    while (tail < rows - head && tail < wanted - head && same(rows - 1 - tail, wanted - 1 - tail))
        ++tail;
    for (int row = rows - tail - 1; row >= head; --row)
        delete widget->takeItem(row);
    for (int item = head; item < wanted - tail; ++item)
        widget->insertItem(item, shownText(items[static_cast<std::size_t>(item)]));
}

void syncCurrentRow(QListWidget* widget, int row) {
    const QList<QListWidgetItem*> selected = widget->selectedItems();
    const bool right = row < 0 ? selected.isEmpty() && widget->currentRow() < 0
                               : widget->currentRow() == row && selected.size() == 1 &&
                                     selected.front() == widget->item(row);
    if (!right)
        widget->setCurrentRow(row);
}

ListBoxBinding::ListBoxBinding(forms::ListBox& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), widget_(new PickList(clientArea)) {
    // The selection, not the current row: keyboard focus alone puts the current row on the
    // first entry without selecting it.
    connect(widget_, &QListWidget::itemSelectionChanged, this, [this] {
        if (auto* list = as<forms::ListBox>())
            static_cast<void>(list->setListIndex(widget_->selectedRow()));
    });
}

void ListBoxBinding::syncItems(const forms::ListBox& m) {
    const forms::ListBox::ItemsEdit& edit = m.lastItemsEdit();
    const bool sawTheOneBefore = seenRevision_ && *seenRevision_ + 1 == m.itemsRevision() &&
                                 widget_->count() == m.count() - edit.inserted + edit.removed;
    if (seenRevision_ == m.itemsRevision()) {
        return;
    } else if (!sawTheOneBefore) {
        syncRows(widget_, m.items());
    } else {
        if (edit.removed == widget_->count())
            widget_->clear();
        else if (edit.removed > 0)
            widget_->model()->removeRows(edit.at, edit.removed);
        QStringList added;
        added.reserve(edit.inserted);
        for (int i = edit.at; i < edit.at + edit.inserted; ++i)
            added << shownText(m.items()[static_cast<std::size_t>(i)]);
        if (!added.isEmpty())
            widget_->insertItems(edit.at, added);
    }
    seenRevision_ = m.itemsRevision();
}

void ListBoxBinding::sync() {
    const auto& m = *as<forms::ListBox>();
    syncItems(m);
    syncCurrentRow(widget_, m.listIndex());
    syncLook(widget_, m);
    syncFont(widget_);
    syncPlacement(widget_);
}

FileListBinding::FileListBinding(forms::FileList& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), widget_(new PickList(clientArea)) {
    connect(widget_, &QListWidget::itemSelectionChanged, this, [this] {
        auto* files = as<forms::FileList>();
        const int row = widget_->selectedRow();
        if (files && row >= 0 && row != files->listIndex())
            files->clickName(row);
    });
}

void FileListBinding::sync() {
    const auto& m = *as<forms::FileList>();
    if (m.visible() && shownRevision_ != m.namesRevision()) {
        QStringList rows;
        rows.reserve(static_cast<qsizetype>(m.names().size()));
        for (const std::string& name : m.names())
            rows << shownText(name);
        widget_->clear();
        widget_->addItems(rows);
        shownRevision_ = m.namesRevision();
    }
    if (shownRevision_ == m.namesRevision())
        syncCurrentRow(widget_, m.listIndex());
    syncLook(widget_, m);
    syncFont(widget_);
    syncPlacement(widget_);
}

}  // namespace qtforms
