#pragma once

#include <cstdint>

namespace forms {
class Button;
class FileList;
}  // namespace forms

namespace zelbrin {

// The hidden file list of a sheet window with its "キャンセル" and "削除" buttons, and the
// window's `flg`: 1 while a click in the list loads, 2 while it picks a name to delete.
class FilePanel {
  public:
    FilePanel(forms::FileList& list, forms::Button& cancel, forms::Button& remove,
              std::int16_t& flg)
        : list_(list), cancel_(cancel), remove_(remove), flg_(flg) {}

    // "読み込み": every step runs.
    void openForLoading();
    // "削除" in the menu; "キャンセル" is left as it is.
    void openForDeleting();
    // "キャンセル": the "削除" button is left as it is.
    void cancel();
    // After "新規作成".
    void hideAfterClearing();

    bool loading() const { return flg_ == 1; }

    // For the save, load and delete commands.
    forms::FileList& list() const { return list_; }
    void hideList();
    void hideCancelButton();
    void hideDeleteButton();

  private:
    forms::FileList& list_;
    forms::Button& cancel_;
    forms::Button& remove_;
    std::int16_t& flg_;
};

}  // namespace zelbrin
