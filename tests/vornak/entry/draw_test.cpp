#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "common/random.h"
#include "tests/vornak/entry/entry_fixture.h"

namespace vornak {

namespace {

Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Hands out the numbers it was given, in turn; a reseed is only counted.
class NumberSequence : public RandomSource {
  public:
    explicit NumberSequence(std::vector<double> numbers) : numbers_(std::move(numbers)) {}
    double next() override {
        EXPECT_LT(used, numbers_.size()) << "more numbers drawn than given";
        EXPECT_GT(reseeds, 0) << "drawn before the reseed";
        return used < numbers_.size() ? numbers_[used++] : 0.0;
    }
    void reseedFromClock() override { ++reseeds; }

    std::size_t used = 0;
    int reseeds = 0;

  private:
    std::vector<double> numbers_;
};

using Draw = EntryWindow;

Names reversed(Names names) {
    std::reverse(names.begin(), names.end());
    return names;
}

// Each pick takes entry k = the whole part of r × lc of what is left of the pool.
TEST_F(Draw, TheOrderFollowsTheRandomNumbers) {
    const double nearOne = std::nextafter(1.0, 0.0);
    const double nearZero = 0x1.0p-53;
    const struct {
        const char* name;
        int entries;
        std::vector<double> numbers;
        Names order;
    } cases[] = {
        {"all zero keeps the order", 6, {0, 0, 0, 0, 0, 0}, numbered(6)},
        {"all close to 0", 6, std::vector<double>(6, nearZero), numbered(6)},
        {"all close to 1 reverses it", 6, std::vector<double>(6, nearOne), reversed(numbered(6))},
        {"mixed",
         6,
         {nearOne, nearZero, 0.5, 0.74, nearOne, 0.9},
         {"n6", "n1", "n4", "n5", "n3", "n2"}},
        {"just below and at a step",
         6,
         {0.5 - 0x1.0p-40, 0.61, 0.25, 0.5, 1.0 / 3.0, 0.2},
         {"n3", "n5", "n2", "n4", "n1", "n6"}},
        {"nine names",
         9,
         {0.9, 0.1, 0.55, 0.3, 0.99, 0.01, 0.7, 0.45, 0.2},
         {"n9", "n1", "n5", "n3", "n8", "n2", "n7", "n4", "n6"}},
        {"forty names, all close to 1", 40, std::vector<double>(40, nearOne),
         reversed(numbered(40))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NumberSequence numbers(c.numbers);
        const ProgramRandomStandIn standIn(numbers);
        Form1& f = openWith(numbered(c.entries));
        f.Command6.click();
        EXPECT_EQ(f.List3.items(), c.order);
        EXPECT_TRUE(f.List2.items().empty());
        EXPECT_EQ(numbers.used, c.numbers.size());
        EXPECT_EQ(numbers.reseeds, 1);
        EXPECT_EQ(desktop.announced, Names{"抽選しました"});
        desktop.announced.clear();
    }
}

// With more names in the file than entries, the names not drawn stay in the pool in order.
TEST_F(Draw, NamesNotDrawnStayInThePoolInOrder) {
    NumberSequence numbers({0.5, std::nextafter(1.0, 0.0), 0.0});
    const ProgramRandomStandIn standIn(numbers);
    Form1& f = openWith(numbered(3));
    writeBytes("vornak.txt", entrantBytes(numbered(7)));
    f.Command6.click();
    EXPECT_EQ(f.List3.items(), (Names{"n2", "n3", "n1"}));
    EXPECT_EQ(f.List2.items(), (Names{"n4", "n5", "n6", "n7"}));
}

// The same seed before every draw still gives different orders: each draw reseeds.
TEST_F(Draw, OrdersDifferFromDrawToDraw) {
    Form1& f = openWith(numbered(8));
    std::set<Names> orders;
    for (int i = 0; i < 10; ++i) {
        programRandom().seed(7);
        f.Command6.click();
        orders.insert(f.List3.items());
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(Draw, AfterClearNothingIsDrawnAndThePoolHoldsTheFile) {
    Form1& f = openWith({"a", "b"});
    f.Command2.click();
    f.Command6.click();
    EXPECT_TRUE(f.List3.items().empty());
    EXPECT_EQ(f.List2.items(), (Names{"a", "b"}));
}

// The file holds more names than the entry list: as many are drawn as the list holds,
// from all of the file's names.
TEST_F(Draw, FileWithMoreNamesGivesAsManyPicksAsEntries) {
    Form1& f = openWith(numbered(3));
    writeBytes("vornak.txt", entrantBytes(numbered(7)));
    f.Command6.click();

    EXPECT_EQ(f.List3.count(), 3);
    EXPECT_EQ(f.List2.count(), 4);
    Names all = f.List3.items();
    all.insert(all.end(), f.List2.items().begin(), f.List2.items().end());
    EXPECT_EQ(sorted(all), sorted(numbered(7)));
}

// Fewer names in the file than entries: a pick past the end of the pool adds nothing.
TEST_F(Draw, PicksPastTheEndOfThePoolAddNothing) {
    struct Case {
        Names file;
        const char* label;
    };
    for (const Case& c : {Case{{}, "file missing"}, Case{{"n1", "n2"}, "two of five"}}) {
        SCOPED_TRACE(c.label);
        Form1& f = openWith(numbered(5));
        if (c.file.empty())
            std::remove("vornak.txt");
        else
            writeBytes("vornak.txt", entrantBytes(c.file));
        for (int i = 0; i < 20; ++i) {
            f.Command6.click();
            EXPECT_LE(f.List3.count(), static_cast<int>(c.file.size()));
            Names all = f.List3.items();
            all.insert(all.end(), f.List2.items().begin(), f.List2.items().end());
            EXPECT_EQ(sorted(all), c.file) << "every name of the file exactly once";
            EXPECT_EQ(f.lc, 0);
        }
        EXPECT_EQ(f.List1.count(), 5);
    }
}

}  // namespace

}  // namespace vornak
