#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace forms {
class Desktop;
}

namespace vornak {

inline constexpr char kEntrantFile[] = "vornak.txt";
inline constexpr char kCompetitionFile[] = "topt.txt";

// Files larger, or with more names, count as files that cannot be read, and are kept as
// backups. A name of 10 MB still loads; at most, the three lists hold a million names.
inline constexpr std::uintmax_t kEntrantFileCap = 16u << 20;
inline constexpr std::size_t kMostEntrantItems = 1'000'000;
inline constexpr std::uintmax_t kCompetitionFileCap = 16u << 20;

// Every item of the file read as text, in order; nothing when the file is missing or cannot be
// read, or holds more than `mostItems` items.
std::vector<std::string> readTextItems(const std::string& fileName, std::uintmax_t cap,
                                       std::size_t mostItems);

// Replaces the file with one record per text. When it cannot, the old file stays
// and the person is told; so is an old file that could not be read and was kept.
bool writeTextRecords(forms::Desktop& desktop, const std::string& fileName,
                      const std::vector<std::string>& texts, std::uintmax_t cap);

}  // namespace vornak
