#pragma once

namespace zelbrin {

class Form1;
class Form2;

// The names the results windows' file list shows.
inline constexpr char kResultsFilePattern[] = "#*.txt";

// Every text box of both windows empty and white, then every check box clear.
void ClearResultsSheet(Form1& first, Form2& second);

}  // namespace zelbrin
