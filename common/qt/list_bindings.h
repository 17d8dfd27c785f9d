#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <optional>
#include <string>
#include <vector>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"

namespace qtforms {

// The rows of a list widget over texts kept elsewhere. A row holds nothing of its own: its
// shown text is made each time a view asks for it, so a long list costs no more than the rows
// on screen.
class ListRows : public QAbstractListModel {
  public:
    explicit ListRows(QObject* parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Every row anew from `texts`, which must stay alive and in step with the rows.
    void showAll(const std::vector<std::string>* texts);
    // `texts` has taken `removed` texts at `at` and put `inserted` there.
    void edited(int at, int removed, int inserted);

  private:
    const std::vector<std::string>* texts_ = nullptr;
    int rows_ = 0;
};

// A single-choice list whose person can move the selection but never take it away: a click
// below the rows, a Ctrl+click or Ctrl+Space on the selected row leave it where it is.
class PickList : public QListView {
  public:
    explicit PickList(QWidget* parent);
    ListRows& rows() const { return *rows_; }
    // The row shown selected, -1 for none.
    int selectedRow() const;
    // Selects one row, or none for -1.
    void showSelected(int row);
    // While a mouse button pressed on the list is down.
    bool mouseDown() const { return mouseDown_; }

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    // Tells assistive technology that the highlighted row has the focus.
    void tellCurrentRow();

    ListRows* rows_;
    bool mouseDown_ = false;
};

class ListBoxBinding : public ControlBinding {
  public:
    ListBoxBinding(forms::ListBox& model, Twips twips, QWidget* clientArea);
    // Lets go of the list's notices, which the base's destructor cannot reach.
    ~ListBoxBinding() override { detach(); }
    QWidget* widget() const override { return widget_; }

  protected:
    void sync() override;
    void listenToModel(bool listening) override;
    void released() override;

  private:
    void itemsEdited(const forms::ListBox::ItemsEdit& edit);

    PickList* widget_;
    // While the binding listens, the rows follow the model's items one edit at a time; until
    // then, and in a binding that only paints, every sync shows every row anew.
    bool following_ = false;
};

// A list of file names. The mouse picks a name. The keys move a highlight, and Enter or Space
// picks the highlighted name. Shown, the list takes the focus.
class FileListBinding : public ControlBinding {
  public:
    FileListBinding(forms::FileList& model, Twips twips, QWidget* clientArea);
    QWidget* widget() const override { return widget_; }

  protected:
    void sync() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Makes the rows equal to the names, keeping the rows both have in common.
    void syncRows(const std::vector<std::string>& names);
    // A name the mouse lands on is picked, unless it was the one picked last.
    void mousePicks(int row);
    void keyPicks();

    PickList* widget_;
    std::optional<bool> shown_;
    // The names the rows show; a hidden list takes the model's once it shows.
    std::vector<std::string> shownNames_;
};

}  // namespace qtforms
