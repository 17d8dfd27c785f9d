/*
 * Shows and hides the file list and its buttons, and records in flg_ what a click in the list
 * means. Only the two open methods set flg_; hiding leaves it as it was.
 */
#include "zelbrin/shared/file_panel.h"

#include "common/forms/controls.h"

namespace zelbrin {

void FilePanel::openForLoading() {
    remove_.hide();
    list_.show();
    flg_ = 1;
    cancel_.show();
}

void FilePanel::openForDeleting() {
    list_.show();
    remove_.show();
    flg_ = 2;
}

void FilePanel::cancel() {
    cancel_.hide();
    list_.hide();
}

void FilePanel::hideAfterClearing() {
    list_.hide();
    remove_.hide();
}

void FilePanel::hideList() {
    list_.hide();
}

void FilePanel::hideCancelButton() {
    cancel_.hide();
}

void FilePanel::hideDeleteButton() {
    remove_.hide();
}

}  // namespace zelbrin
