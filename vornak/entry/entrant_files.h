#pragma once

#include <string>
#include <vector>

namespace forms {
class Desktop;
}

namespace vornak {

inline constexpr char kEntrantFile[] = "vornak.txt";
inline constexpr char kCompetitionFile[] = "topt.txt";

// Every item of the file read as text, in order; nothing when the file is missing.
std::vector<std::string> readTextItems(const std::string& fileName);

// Replaces the file with one record per text. When it cannot, the old file stays
// and the person is told.
bool writeTextRecords(forms::Desktop& desktop, const std::string& fileName,
                      const std::vector<std::string>& texts);

}  // namespace vornak
