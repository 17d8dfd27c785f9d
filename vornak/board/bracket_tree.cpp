/*
 * Holds the tournament tree as one table, kRows, and derives three lookup tables from it: the
 * matches, the line positions and the mark numbers. Each derived table is built on first use and
 * kept. A slot number is turned into a match and a side by shifting its bits, which works only
 * while kRows stays sorted by round and then by match number. The range checks on slot, round,
 * mark and line end the program instead of returning a wrong entry.
 */
#include "vornak/board/bracket_tree.h"

#include <cstdlib>
#include <iostream>

namespace vornak::bracket {

namespace {

// One side as drawn: its stub line at height y, its half line from y1 to y2.
struct SideRow {
    int stub, y, half, y1, y2;
};

struct MatchRow {
    int round, number;
    SideRow upper, lower;
    int next;
};

// clang-format off
constexpr std::array<MatchRow, 30> kRows{{
    // Round 1, left half
    {1, 1,  {1, 360, 3, 360, 660},       {2, 960, 4, 600, 960},       33},
    {1, 2,  {7, 1320, 6, 1320, 1620},    {8, 1920, 5, 1560, 1920},    34},
    {1, 3,  {11, 2280, 10, 2280, 2580},  {12, 2880, 9, 2520, 2880},   37},
    {1, 4,  {15, 3240, 14, 3240, 3540},  {16, 3840, 13, 3480, 3840},  38},
    {1, 5,  {19, 4320, 18, 4320, 4620},  {20, 4920, 17, 4560, 4920},  41},
    {1, 6,  {23, 5280, 22, 5280, 5580},  {24, 5880, 21, 5520, 5880},  42},
    {1, 7,  {27, 6240, 26, 6240, 6540},  {28, 6840, 25, 6480, 6840},  45},
    {1, 8,  {31, 7200, 30, 7200, 7500},  {32, 7800, 29, 7440, 7800},  46},
    // Round 1, right half
    {1, 9,  {62, 360, 64, 360, 660},     {63, 960, 65, 660, 960},     94},
    {1, 10, {66, 1320, 68, 1320, 1620},  {67, 1920, 69, 1620, 1920},  95},
    {1, 11, {70, 2280, 72, 2280, 2580},  {71, 2880, 73, 2580, 2880},  98},
    {1, 12, {74, 3240, 76, 3240, 3540},  {75, 3840, 77, 3540, 3840},  99},
    {1, 13, {78, 4320, 80, 4320, 4620},  {79, 4920, 81, 4620, 4920},  102},
    {1, 14, {82, 5280, 84, 5280, 5580},  {83, 5880, 85, 5580, 5880},  103},
    {1, 15, {86, 6240, 88, 6240, 6540},  {87, 6840, 89, 6540, 6840},  106},
    {1, 16, {90, 7200, 92, 7200, 7500},  {91, 7800, 93, 7500, 7800},  107},
    // Round 2
    {2, 1,  {33, 660, 35, 660, 1140},    {34, 1620, 36, 1140, 1620},  49},
    {2, 2,  {37, 2580, 39, 2580, 3060},  {38, 3540, 40, 3060, 3540},  50},
    {2, 3,  {41, 4620, 43, 4620, 5100},  {42, 5580, 44, 5100, 5580},  53},
    {2, 4,  {45, 6540, 47, 6540, 7020},  {46, 7500, 48, 7020, 7500},  54},
    {2, 5,  {94, 660, 96, 660, 1140},    {95, 1620, 97, 1140, 1620},  110},
    {2, 6,  {98, 2580, 100, 2580, 3060}, {99, 3540, 101, 3060, 3540}, 111},
    {2, 7,  {102, 4620, 104, 4620, 5100}, {103, 5580, 105, 5100, 5580}, 114},
    {2, 8,  {106, 6540, 108, 6540, 7020}, {107, 7500, 109, 7020, 7500}, 115},
    // Round 3
    {3, 1,  {49, 1140, 51, 1140, 2100},  {50, 3060, 52, 2100, 3060},  57},
    {3, 2,  {53, 5100, 55, 5100, 6060},  {54, 7020, 56, 6060, 7020},  58},
    {3, 3,  {110, 1140, 112, 1140, 2100}, {111, 3060, 113, 2100, 3060}, 118},
    {3, 4,  {114, 5100, 116, 5100, 6060}, {115, 7020, 117, 6060, 7020}, 119},
    // Round 4
    {4, 1,  {57, 2100, 59, 2100, 4080},  {58, 6060, 60, 4080, 6060},  61},
    {4, 2,  {118, 2100, 120, 2100, 4080}, {119, 6060, 121, 4080, 6060}, 122},
}};
// clang-format on

// Where a round's matches start in kRows, and how many it has.
constexpr std::array<int, 5> kRoundStart{0, 0, 16, 24, 28};
// Index 0 is filler, since rounds count from 1. Each start is the previous start plus the previous
// size (0 + 16 = 16, 16 + 8 = 24, 24 + 4 = 28), so a change to one array needs the other.
constexpr std::array<int, 5> kRoundSize{0, 16, 8, 4, 2};

// The stub lines of round r run from x to x + kStubLength; its half lines stand at the inner
// end. Left half first, then right half.
constexpr int kStubLength = 840;
// Neighbouring rounds join end to end: left round 1 ends at 1800 + 840 = 2640, where round 2
// begins, and round 4 ends at 5160, where the left final line starts.
constexpr std::array<int, 5> kLeftStubX{0, 1800, 2640, 3480, 4320};
constexpr std::array<int, 5> kRightStubX{0, 9360, 8520, 7680, 6840};

// The height at which the half lines of both round 4 matches meet.
constexpr int kFinalY = 4080;
constexpr int kCentreX = 6000;
constexpr int kChampionLineTop = 1080;

bool leftHalf(const MatchRow& row) {
    return row.number <= kRoundSize[row.round] / 2;
}

std::array<Match, 30> buildMatches() {
    std::array<Match, 30> out{};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const MatchRow& r = kRows[i];
        out[i] = {
            r.round, r.number, {r.upper.stub, r.upper.half}, {r.lower.stub, r.lower.half}, r.next};
    }
    return out;
}

// Line numbers index the result directly, so entry 0 stays zeroed. The 30 matches fill four lines
// each and the finals three more, which makes 123.
std::array<Segment, kLines + 1> buildSegments() {
    std::array<Segment, kLines + 1> out{};
    for (const MatchRow& row : kRows) {
        const bool left = leftHalf(row);
        const int stubX = left ? kLeftStubX[row.round] : kRightStubX[row.round];
        // Left stubs run inwards to their right end, right stubs to their left end. In round 1 the
        // half lines stand at 2640 on the left and at 9360 on the right.
        const int halfX = left ? stubX + kStubLength : stubX;
        for (const SideRow& side : {row.upper, row.lower}) {
            out[side.stub] = {stubX, side.y, stubX + kStubLength, side.y};
            out[side.half] = {halfX, side.y1, halfX, side.y2};
        }
    }
    out[kLeftFinal] = {kCentreX - kStubLength, kFinalY, kCentreX, kFinalY};
    out[kRightFinal] = {kCentreX, kFinalY, kCentreX + kStubLength, kFinalY};
    out[kChampionLine] = {kCentreX, kChampionLineTop, kCentreX, kFinalY};
    return out;
}

// Round by round, and within a round in match order, upper before lower; the finals last.
std::array<MarkLines, kMarks> buildMarks() {
    std::array<MarkLines, kMarks> out{};
    std::size_t k = 0;
    for (const MatchRow& row : kRows) {
        out[k++] = {row.upper.stub, row.upper.half};
        out[k++] = {row.lower.stub, row.lower.half};
    }
    out[k++] = {kLeftFinal, kChampionLine};
    out[k++] = {kRightFinal, kChampionLine};
    return out;
}

// Slot s plays round r on the upper side when floor(s / 2^(r-1)) is even.
bool onUpperSide(int slot, int round) {
    // Slot 5 is on the lower side in round 1 (5 is odd), upper in round 2 (5 >> 1 = 2) and lower
    // in round 3 (5 >> 2 = 1).
    return ((slot >> (round - 1)) & 1) == 0;
}

void requireRange(int value, int low, int high, const char* what) {
    if (value >= low && value <= high)
        return;
    std::cerr << "bracket: " << what << " " << value << " out of range\n";
    std::abort();
}

}  // namespace

const std::array<Match, 30>& matches() {
    static const std::array<Match, 30> all = buildMatches();
    return all;
}

const Match& matchOf(int slot, int round) {
    requireRange(slot, 0, kSlots - 1, "slot");
    requireRange(round, 1, 4, "round");
    const int number = (slot >> round) + 1;  // floor(s / 2^r) + 1
    // Slot 20 in round 2 gives number 6 and index 16 + 6 - 1 = 21, the row {2, 6}.
    return matches()[static_cast<std::size_t>(kRoundStart[round] + number - 1)];
}

Side ownSide(int slot, int round) {
    // matchOf checks both arguments, so it has to run before onUpperSide shifts by round - 1.
    const Match& m = matchOf(slot, round);
    return onUpperSide(slot, round) ? m.upper : m.lower;
}

Side oppositeSide(int slot, int round) {
    const Match& m = matchOf(slot, round);
    return onUpperSide(slot, round) ? m.lower : m.upper;
}

int finalLine(int slot) {
    requireRange(slot, 0, kSlots - 1, "slot");
    return slot < kSlots / 2 ? kLeftFinal : kRightFinal;
}

int otherFinalLine(int slot) {
    return finalLine(slot) == kLeftFinal ? kRightFinal : kLeftFinal;
}

MarkLines markLines(int mark) {
    requireRange(mark, 1, kMarks, "mark");
    static const std::array<MarkLines, kMarks> all = buildMarks();
    // Marks start at 1 and this table has no spare entry 0, unlike the one in lineSegment.
    return all[static_cast<std::size_t>(mark - 1)];
}

Segment lineSegment(int line) {
    requireRange(line, 1, kLines, "line");
    static const std::array<Segment, kLines + 1> all = buildSegments();
    return all[static_cast<std::size_t>(line)];
}

bool isStubLine(int line) {
    for (int k = 1; k <= kMarks; ++k)
        if (markLines(k).stub == line)
            return true;
    return false;
}

}  // namespace vornak::bracket
