#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QStringList>

// What a list widget shows, read back through the item-view interface.

inline QStringList shownTexts(const QAbstractItemView* list) {
    QStringList out;
    const QAbstractItemModel* rows = list->model();
    for (int i = 0; i < rows->rowCount(); ++i)
        out << rows->index(i, 0).data().toString();
    return out;
}

// The row shown selected, -1 for none, -2 for more than one.
inline int shownRow(const QAbstractItemView* list) {
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    if (selected.size() > 1)
        return -2;
    return selected.isEmpty() ? -1 : selected.front().row();
}

inline QRect rowRect(const QAbstractItemView* list, int row) {
    return list->visualRect(list->model()->index(row, 0));
}
