#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/record_file.h"
#include "vornak/board/bracket_tree.h"

namespace vornak {

// A bracket file: one record of the mark text (one "0" or "1" per mark number), the 33 slot
// captions and the title.
struct BracketContents {
    std::array<bool, bracket::kMarks> marks{};  // marks[k - 1] for mark number k
    std::array<std::string, bracket::kChampionSlot + 1> captions;
    std::optional<std::string> title;  // a short file may lack it
};

// "%" + title + ".txt"
std::string bracketFileName(const std::string& title);

// The names the board's file list shows.
inline constexpr char kBracketFilePattern[] = "%*.txt";

// A larger bracket file counts as one that cannot be read, and is kept as a backup.
inline constexpr std::uintmax_t kBracketFileCap = 16u << 20;

// The title a bracket file's name stands for: the name without "%" and ".txt".
std::string titleFromFileName(std::string_view name);

Record bracketRecord(const BracketContents& contents);

// Items missing at the end count as no mark, empty captions and no title.
BracketContents readBracket(RecordReader& reader);

}  // namespace vornak
