#pragma once

#include <functional>
#include <string>

#include "common/record_file.h"

namespace forms {
class Desktop;
}

namespace zelbrin {

class FilePanel;

// A larger results or card file counts as one that cannot be read, and is kept as a backup.
inline constexpr std::uintmax_t kSheetFileCap = 16u << 20;

// The save, load and delete commands of the results and card windows, around the record
// each window makes and reads. Failures are told; none of them beeps.

// "記録": a name that cannot be a file here is refused first. Then the "削除" button hides, an
// existing file whose first item is not empty needs an OK to "を上書しますか？", the record is
// written whole, a beep, and the list is read again. True when the file was written.
bool saveSheetFile(forms::Desktop& desktop, FilePanel& panel, const std::string& name,
                   const std::function<Record()>& record);

// A click in the list: while the panel loads, the picked file goes to `apply` and the list
// hides; a file that cannot be opened is told and nothing is applied. "キャンセル" always hides.
void loadSheetFile(forms::Desktop& desktop, FilePanel& panel,
                   const std::function<void(RecordReader&)>& apply);

// The "削除" button: after an OK to "を削除しますか？" the picked file goes, the list is read
// again, and the button and the list hide. With no name picked nothing is deleted.
void deleteSheetFile(forms::Desktop& desktop, FilePanel& panel);

}  // namespace zelbrin
