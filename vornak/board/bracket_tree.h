#pragma once

#include <array>

// The fixed tree of the 32-slot board: which lines form which match, and the mark numbers
// under which the stub lines are saved. Lines are numbered 1..123 as on the board.
namespace vornak::bracket {

inline constexpr int kSlots = 32;         // entrant slots 0..31
inline constexpr int kChampionSlot = 32;  // the champion slot
inline constexpr int kLines = 123;
inline constexpr int kMarks = 62;
inline constexpr int kLeftFinal = 61;
inline constexpr int kRightFinal = 122;
inline constexpr int kChampionLine = 123;

// The two lines of one side of a match: the stub line by which the entrant comes in,
// and the half line up or down to the meeting point (0 for the two final sides).
struct Side {
    int stub = 0;
    int half = 0;
    bool operator==(const Side&) const = default;
};

// A match of rounds 1 to 4.
struct Match {
    int round = 0;   // 1..4
    int number = 0;  // 1-based within its round, left half first, top to bottom
    Side upper, lower;
    int next = 0;  // the stub line of the next round (or the final side) the winner goes on by
};

// The 30 matches of rounds 1 to 4, round by round.
const std::array<Match, 30>& matches();

// The match slot s (0..31) plays in round r (1..4) if it keeps winning.
const Match& matchOf(int slot, int round);
// The side of that match that slot s occupies, and the other side.
Side ownSide(int slot, int round);
Side oppositeSide(int slot, int round);

// Line61 for slots 0..15, Line122 for slots 16..31; and the other half's final line.
int finalLine(int slot);
int otherFinalLine(int slot);

// Mark number k (1..62): its stub line, and the second line a restored mark turns red
// (the half line; Line123 for marks 61 and 62).
struct MarkLines {
    int stub = 0;
    int second = 0;
};
MarkLines markLines(int mark);

// Where each line lies, in twips of the board's client area, drawn from (x1, y1) to (x2, y2).
struct Segment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Segment&) const = default;
};
Segment lineSegment(int line);

// True for the 62 stub lines (the lines that say whether a side is marked).
bool isStubLine(int line);

}  // namespace vornak::bracket
