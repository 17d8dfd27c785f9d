#include <algorithm>
#include <cstdio>
#include <set>

#include "common/random.h"
#include "tests/vornak/entry/entry_fixture.h"

namespace vornak {

namespace {

Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

using Draw = EntryWindow;

TEST_F(Draw, DrawsEveryNameOnceAndChangesNothingElse) {
    for (int entries : {0, 1, 3, 32}) {
        SCOPED_TRACE(entries);
        const Names names = numbered(entries);
        Form1& f = openWith(names);
        f.List3.addItem("left over");  // a draw replaces the whole list
        f.Command6.click();

        EXPECT_EQ(sorted(f.List3.items()), sorted(names));
        EXPECT_TRUE(f.List2.items().empty());
        EXPECT_EQ(f.lc, 0);
        EXPECT_EQ(f.List1.items(), names);
        EXPECT_EQ(f.Label2.caption(), std::to_string(entries));
        EXPECT_EQ(readBytes("vornak.txt"), entrantBytes(names));
        EXPECT_FALSE(exists("topt.txt"));
        EXPECT_EQ(desktop.beeps, 0);
    }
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
