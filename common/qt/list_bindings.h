#pragma once

#include <QListWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"

namespace qtforms {

// A single-choice list whose person can move the selection but never take it away: a click
// below the rows, a Ctrl+click or Ctrl+Space on the selected row leave it where it is.
class PickList : public QListWidget {
  public:
    explicit PickList(QWidget* parent);
    // The row shown selected, -1 for none.
    int selectedRow() const;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

// Makes the widget's rows equal to the items, keeping the rows both ends have in common.
void syncRows(QListWidget* widget, const std::vector<std::string>& items);
// Selects one row, or none for -1.
void syncCurrentRow(QListWidget* widget, int row);

class ListBoxBinding : public ControlBinding {
  public:
    ListBoxBinding(forms::ListBox& model, Twips twips, QWidget* clientArea);
    QWidget* widget() const override { return widget_; }

  protected:
    void sync() override;

  private:
    // Repeats the model's last edit of its items when the widget saw the one before it;
    // otherwise makes every row equal again.
    void syncItems(const forms::ListBox& m);

    PickList* widget_;
    std::optional<std::uint64_t> seenRevision_;
};

class FileListBinding : public ControlBinding {
  public:
    FileListBinding(forms::FileList& model, Twips twips, QWidget* clientArea);
    QWidget* widget() const override { return widget_; }

  protected:
    void sync() override;

  private:
    PickList* widget_;
    // The read of the directory the rows show; a hidden list is filled once it shows.
    std::optional<std::uint64_t> shownRevision_;
};

}  // namespace qtforms
