#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"

namespace qtforms {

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
    QListWidget* widget_;
};

class FileListBinding : public ControlBinding {
  public:
    FileListBinding(forms::FileList& model, Twips twips, QWidget* clientArea);
    QWidget* widget() const override { return widget_; }

  protected:
    void sync() override;

  private:
    QListWidget* widget_;
};

}  // namespace qtforms
