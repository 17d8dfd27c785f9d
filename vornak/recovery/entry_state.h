#pragma once

#include "common/record_file.h"

namespace vornak {

class Form1;

// The entry window as the recovery store keeps it: the competition name, the number of names
// in the drawn order, and those names.
Record entryState(Form1& entry);
// Whether the window holds what no file does: a drawn order other than vornak.txt's order, or a
// competition name other than topt.txt's.
bool entryHoldsUnsaved(Form1& entry);
bool isEntryState(RecordReader& reader);
// The name, and the drawn order as a draw leaves it: in the drawn-order list, with the working
// copy empty. A drawn order that the window shows already is left alone.
void restoreEntryState(Form1& entry, RecordReader& reader);

}  // namespace vornak
