#pragma once

#include <string>

#include "common/record_file.h"

namespace vornak {

class Form1;

// The entry window as the recovery store keeps it: the competition name, the number of names
// in the drawn order, those names, and the name box.
Record entryState(Form1& entry);
// Whether the window holds what no file does: a drawn order other than vornak.txt's order, a
// competition name other than topt.txt's, or a name in the name box that vornak.txt lacks.
bool entryHoldsUnsaved(Form1& entry);
bool isEntryState(RecordReader& reader);
// What of it no file holds now: "大会名", "抽選順" and "名前", joined with "、".
std::string entryStateName(RecordReader& reader);
// The names, and the drawn order as a draw leaves it: in the drawn-order list, with the working
// copy empty. A drawn order that the window shows already is left alone.
void restoreEntryState(Form1& entry, RecordReader& reader);

}  // namespace vornak
