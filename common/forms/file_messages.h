#pragma once

#include <string>

namespace forms {

class Desktop;

// What every window tells of the names and files it saves.

// A name made from user text that cannot be a file here: it holds a character that file names
// cannot hold, or it is too long (fitsAsFileName). The person is told which, and true.
bool refuseFileName(Desktop& desktop, const std::string& name);

// The same for the length alone, of a name or path the person picked.
bool refuseLongFileName(Desktop& desktop, const std::string& name);

// An old file that could not be read, kept under `keptAs` before a save replaced it.
void tellKeptFile(Desktop& desktop, const std::string& name, const std::string& keptAs);

}  // namespace forms
