#include "common/qt/list_bindings.h"

#include "common/qt/convert.h"

namespace qtforms {

namespace {

QListWidget* newList(QWidget* parent) {
    auto* w = new QListWidget(parent);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setUniformItemSizes(true);
    return w;
}

void syncLook(QListWidget* w, const forms::Control& m) {
    setColourRole(w, QPalette::Base, qColour(m.backColour()));
    setColourRole(w, QPalette::Text, qColour(m.foreColour()));
}

}  // namespace

void syncRows(QListWidget* widget, const std::vector<std::string>& items) {
    const int rows = widget->count();
    const int wanted = static_cast<int>(items.size());
    auto same = [&](int row, int item) {
        return widget->item(row)->text() == qText(items[static_cast<std::size_t>(item)]);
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
        widget->insertItem(item, qText(items[static_cast<std::size_t>(item)]));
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
    : ControlBinding(model, twips, clientArea), widget_(newList(clientArea)) {
    connect(widget_, &QListWidget::currentRowChanged, this, [this](int row) {
        auto* list = as<forms::ListBox>();
        if (!list || row < 0)
            return;
        static_cast<void>(list->setListIndex(row));
    });
}

void ListBoxBinding::sync() {
    const auto& m = *as<forms::ListBox>();
    syncRows(widget_, m.items());
    syncCurrentRow(widget_, m.listIndex());
    syncLook(widget_, m);
    syncFont(widget_);
    syncPlacement(widget_);
}

FileListBinding::FileListBinding(forms::FileList& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), widget_(newList(clientArea)) {
    connect(widget_, &QListWidget::currentRowChanged, this, [this](int row) {
        auto* files = as<forms::FileList>();
        if (files && row >= 0)
            files->clickName(row);
    });
}

void FileListBinding::sync() {
    const auto& m = *as<forms::FileList>();
    syncRows(widget_, m.names());
    syncCurrentRow(widget_, m.listIndex());
    syncLook(widget_, m);
    syncFont(widget_);
    syncPlacement(widget_);
}

}  // namespace qtforms
