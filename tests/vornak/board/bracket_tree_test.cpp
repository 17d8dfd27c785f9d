/*
 * Checks the bracket's tables and the geometry of its lines against numbers listed here by hand. A
 * slot's way through the draw is four sides, each a horizontal stub and a vertical half line, then
 * one of two final lines and the champion line. kPaths is the common reference: matches, sides and
 * marks are compared with it, and the geometry test follows the same line numbers to their
 * coordinates. Slots 0 to 15 are the left half, 16 to 31 the right, and 32 is the champion.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "vornak/board/board_layout.h"
#include "vornak/board/bracket_tree.h"

namespace vornak {

namespace bracket {
// These operators sit in namespace bracket because GoogleTest finds them by argument-dependent
// lookup; in the unnamed namespace below they would not be found for these types.
std::ostream& operator<<(std::ostream& out, const Side& s) {
    return out << "Line" << s.stub << " / Line" << s.half;
}
std::ostream& operator<<(std::ostream& out, const Segment& s) {
    return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}
}  // namespace bracket

using bracket::lineSegment;
using bracket::Segment;
using bracket::Side;

namespace {

struct PathRow {
    std::array<Side, 4> rounds;  // own stub / half line in rounds 1..4
    int finalLine;
};

// Each slot's own side in every round, as the board's design lists it.
// clang-format off
const std::array<PathRow, 32> kPaths{{
    {{{{1, 3}, {33, 35}, {49, 51}, {57, 59}}}, 61},
    {{{{2, 4}, {33, 35}, {49, 51}, {57, 59}}}, 61},
    {{{{7, 6}, {34, 36}, {49, 51}, {57, 59}}}, 61},
    {{{{8, 5}, {34, 36}, {49, 51}, {57, 59}}}, 61},
    {{{{11, 10}, {37, 39}, {50, 52}, {57, 59}}}, 61},
    {{{{12, 9}, {37, 39}, {50, 52}, {57, 59}}}, 61},
    {{{{15, 14}, {38, 40}, {50, 52}, {57, 59}}}, 61},
    {{{{16, 13}, {38, 40}, {50, 52}, {57, 59}}}, 61},
    {{{{19, 18}, {41, 43}, {53, 55}, {58, 60}}}, 61},
    {{{{20, 17}, {41, 43}, {53, 55}, {58, 60}}}, 61},
    {{{{23, 22}, {42, 44}, {53, 55}, {58, 60}}}, 61},
    {{{{24, 21}, {42, 44}, {53, 55}, {58, 60}}}, 61},
    {{{{27, 26}, {45, 47}, {54, 56}, {58, 60}}}, 61},
    {{{{28, 25}, {45, 47}, {54, 56}, {58, 60}}}, 61},
    {{{{31, 30}, {46, 48}, {54, 56}, {58, 60}}}, 61},
    {{{{32, 29}, {46, 48}, {54, 56}, {58, 60}}}, 61},
    {{{{62, 64}, {94, 96}, {110, 112}, {118, 120}}}, 122},
    {{{{63, 65}, {94, 96}, {110, 112}, {118, 120}}}, 122},
    {{{{66, 68}, {95, 97}, {110, 112}, {118, 120}}}, 122},
    {{{{67, 69}, {95, 97}, {110, 112}, {118, 120}}}, 122},
    {{{{70, 72}, {98, 100}, {111, 113}, {118, 120}}}, 122},
    {{{{71, 73}, {98, 100}, {111, 113}, {118, 120}}}, 122},
    {{{{74, 76}, {99, 101}, {111, 113}, {118, 120}}}, 122},
    {{{{75, 77}, {99, 101}, {111, 113}, {118, 120}}}, 122},
    {{{{78, 80}, {102, 104}, {114, 116}, {119, 121}}}, 122},
    {{{{79, 81}, {102, 104}, {114, 116}, {119, 121}}}, 122},
    {{{{82, 84}, {103, 105}, {114, 116}, {119, 121}}}, 122},
    {{{{83, 85}, {103, 105}, {114, 116}, {119, 121}}}, 122},
    {{{{86, 88}, {106, 108}, {115, 117}, {119, 121}}}, 122},
    {{{{87, 89}, {106, 108}, {115, 117}, {119, 121}}}, 122},
    {{{{90, 92}, {107, 109}, {115, 117}, {119, 121}}}, 122},
    {{{{91, 93}, {107, 109}, {115, 117}, {119, 121}}}, 122},
}};

// The stub lines in mark-number order.
const std::array<int, 62> kMarkStubs{
    1, 2, 7, 8, 11, 12, 15, 16, 19, 20, 23, 24, 27, 28, 31, 32,
    62, 63, 66, 67, 70, 71, 74, 75, 78, 79, 82, 83, 86, 87, 90, 91,
    33, 34, 37, 38, 41, 42, 45, 46,
    94, 95, 98, 99, 102, 103, 106, 107,
    49, 50, 53, 54,
    110, 111, 114, 115,
    57, 58,
    118, 119,
    61,
    122};
// clang-format on

bool horizontal(const Segment& s) {
    // The strict comparison also demands a length above zero and the left end stored first, which
    // innerX and outerX rely on.
    return s.y1 == s.y2 && s.x1 < s.x2;
}
bool vertical(const Segment& s) {
    return s.x1 == s.x2 && s.y1 < s.y2;
}

// The end of a stub line nearer the centre of the board.
int innerX(int slot, const Segment& stub) {
    // Left-half stubs run inward to the right, so their inner end is x2; the right half is
    // mirrored.
    return slot < 16 ? stub.x2 : stub.x1;
}
int outerX(int slot, const Segment& stub) {
    return slot < 16 ? stub.x1 : stub.x2;
}

}  // namespace

TEST(BracketTree, RuleTablesAndPathsAgreeForEverySlot) {
    for (int s = 0; s < 32; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        for (int r = 1; r <= 4; ++r) {
            SCOPED_TRACE("round " + std::to_string(r));
            const bracket::Match& m = bracket::matchOf(s, r);
            EXPECT_EQ(m.round, r);
            // Round r groups 2^r neighbouring slots into a match, and numbers count from 1 across
            // both halves. Slot 13 in round 2 gives 13 / 4 + 1 = 4.
            EXPECT_EQ(m.number, s / (1 << r) + 1);
            // The lower-numbered half of a group is the upper side. For slot 13 in round 2, 13 / 2
            // = 6 is even, so it plays on the upper side.
            const bool upper = (s / (1 << (r - 1))) % 2 == 0;
            EXPECT_EQ(bracket::ownSide(s, r), upper ? m.upper : m.lower);
            EXPECT_EQ(bracket::oppositeSide(s, r), upper ? m.lower : m.upper);
            EXPECT_EQ(bracket::ownSide(s, r), kPaths[s].rounds[r - 1]);
            // The winner goes on by the own stub line of the next round, or the final side.
            const int next = r < 4 ? kPaths[s].rounds[r].stub : kPaths[s].finalLine;
            EXPECT_EQ(m.next, next);
        }
        EXPECT_EQ(bracket::finalLine(s), kPaths[s].finalLine);
        EXPECT_EQ(bracket::otherFinalLine(s), s < 16 ? 122 : 61);
    }
}

TEST(BracketTree, SlotThirteenPlaysLowerUpperLowerLowerThenTheLeftFinal) {
    // Each pair holds the match number and whether the slot is on the upper side. Being written
    // out, they do not depend on the formulas of the test above.
    const std::array<std::pair<int, bool>, 4> expected{
        {{7, false}, {4, true}, {2, false}, {1, false}}};
    for (int r = 1; r <= 4; ++r) {
        const bracket::Match& m = bracket::matchOf(13, r);
        EXPECT_EQ(m.number, expected[r - 1].first) << r;
        EXPECT_EQ(bracket::ownSide(13, r), expected[r - 1].second ? m.upper : m.lower) << r;
    }
    EXPECT_EQ(bracket::finalLine(13), 61);
}

TEST(BracketTree, EveryLineBelongsToExactlyOneSideOrTheChampionLine) {
    std::map<int, int> uses;
    // The rounds have 16 + 8 + 4 + 2 = 30 matches, and two sides of two lines each make 120 lines.
    for (const bracket::Match& m : bracket::matches())
        for (const Side& side : {m.upper, m.lower}) {
            ++uses[side.stub];
            ++uses[side.half];
            EXPECT_TRUE(bracket::isStubLine(side.stub)) << side;
            EXPECT_FALSE(bracket::isStubLine(side.half)) << side;
        }
    // The two final lines and the champion line are no side of a match, so they are added by hand
    // to reach 123.
    ++uses[61];
    ++uses[122];
    ++uses[123];
    ASSERT_EQ(uses.size(), 123u);
    for (const auto& [line, count] : uses)
        EXPECT_EQ(count, 1) << "Line" << line;
    EXPECT_TRUE(bracket::isStubLine(61));
    EXPECT_TRUE(bracket::isStubLine(122));
    EXPECT_FALSE(bracket::isStubLine(123));
}

TEST(BracketTree, MarkNumbersNameTheStubsInOrderAndRestoreTheirSecondLine) {
    // Later sides recur in several rows, 57/59 in eight of them, but with the same half line each
    // time, so overwriting changes nothing.
    std::map<int, int> halfOf;
    for (const PathRow& row : kPaths)
        for (const Side& side : row.rounds)
            halfOf[side.stub] = side.half;
    for (int k = 1; k <= 62; ++k) {
        const bracket::MarkLines lines = bracket::markLines(k);
        // Marks go round by round, left half before right: 1 to 32 are round 1, 33 to 48 round 2,
        // 49 to 56 round 3, 57 to 60 round 4, and 61 and 62 the final.
        EXPECT_EQ(lines.stub, kMarkStubs[k - 1]) << k;
        EXPECT_EQ(lines.second, k <= 60 ? halfOf.at(lines.stub) : 123) << k;
    }
}

// Round-1 stubs start at their slot, every half line joins its stub to the meeting point
// midway between the two stubs, and the next round's stub starts there.
TEST(BracketTree, LinesJoinSlotsThroughMeetingPointsToTheChampionSlot) {
    for (int s = 0; s < 32; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const Segment first = lineSegment(kPaths[s].rounds[0].stub);
        ASSERT_TRUE(horizontal(first));
        // Slots 0 and 1 have tops 240 and 720, so their stubs lie at 360 and 960.
        EXPECT_EQ(first.y1, slotTop(s) + (s % 2 == 0 ? 120 : 240));
        // The stub touches the slot's inner edge (the left slots overlap it by one pixel).
        EXPECT_EQ(outerX(s, first), s < 16 ? 240 + 1575 - 15 : 10200);

        for (int r = 1; r <= 4; ++r) {
            SCOPED_TRACE("round " + std::to_string(r));
            const bracket::Match& m = bracket::matchOf(s, r);
            const Segment up = lineSegment(m.upper.stub);
            const Segment low = lineSegment(m.lower.stub);
            ASSERT_TRUE(horizontal(up));
            ASSERT_TRUE(horizontal(low));
            EXPECT_EQ(up.x1, low.x1);
            EXPECT_EQ(up.x2 - up.x1, 840);
            const int meet = (up.y1 + low.y1) / 2;
            const int column = innerX(s, up);

            const Segment upHalf = lineSegment(m.upper.half);
            const Segment lowHalf = lineSegment(m.lower.half);
            ASSERT_TRUE(vertical(upHalf));
            ASSERT_TRUE(vertical(lowHalf));
            EXPECT_EQ(upHalf, (Segment{column, up.y1, column, meet}));
            // The left half's round-1 lower halves overlap the upper half by 60 twips.
            const int lowTop = (r == 1 && s < 16) ? meet - 60 : meet;
            EXPECT_EQ(lowHalf, (Segment{column, lowTop, column, low.y1}));

            const Segment next = lineSegment(m.next);
            ASSERT_TRUE(horizontal(next));
            EXPECT_EQ(next.y1, meet);
            EXPECT_EQ(outerX(s, next), column);
        }
    }
    EXPECT_EQ(lineSegment(61), (Segment{5160, 4080, 6000, 4080}));
    EXPECT_EQ(lineSegment(122), (Segment{6000, 4080, 6840, 4080}));
    // The champion slot's top is 720 and the line starts 360 below it, running down to the point
    // where both final lines meet.
    EXPECT_EQ(lineSegment(123), (Segment{6000, 720 + 360, 6000, 4080}));
}

TEST(BracketTree, LinesLieWhereTheBoardDrawsThem) {
    // Ends written out as plain numbers, with a line from each of the four rounds in both halves,
    // so an error shared by a whole chain of joined lines still shows.
    const std::array<std::pair<int, Segment>, 14> sample{{
        {1, {1800, 360, 2640, 360}},
        {3, {2640, 360, 2640, 660}},
        {4, {2640, 600, 2640, 960}},
        {5, {2640, 1560, 2640, 1920}},
        {29, {2640, 7440, 2640, 7800}},
        {32, {1800, 7800, 2640, 7800}},
        {35, {3480, 660, 3480, 1140}},
        {56, {4320, 6060, 4320, 7020}},
        {59, {5160, 2100, 5160, 4080}},
        {65, {9360, 660, 9360, 960}},
        {91, {9360, 7800, 10200, 7800}},
        {107, {8520, 7500, 9360, 7500}},
        {115, {7680, 7020, 8520, 7020}},
        {121, {6840, 4080, 6840, 6060}},
    }};
    for (const auto& [line, at] : sample)
        EXPECT_EQ(lineSegment(line), at) << "Line" << line;
}

TEST(BracketTree, SlotTopsLeaveTheWiderGapBetweenRowsSevenAndEight) {
    // Rows are 480 apart except for the step from 3600 to 4200, which is 600. The right column
    // repeats the same tops.
    const std::array<int, 16> tops{240,  720,  1200, 1680, 2160, 2640, 3120, 3600,
                                   4200, 4680, 5160, 5640, 6120, 6600, 7080, 7560};
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(slotTop(s), tops[s % 16]) << s;
    EXPECT_EQ(slotTop(32), 720);
}

}  // namespace vornak
