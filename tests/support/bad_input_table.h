#pragma once

// The bad-input table of one program's file kinds: each kind is fed through its window as the
// program reads it, the golden file and malformed versions of it. Each ends with the window's
// failure rule, never a crash or a hang. One test file of each program includes this and
// instantiates BadInput with its kinds; bad_input_posix_table.h adds what only POSIX has.
#include "tests/support/bad_input_fixture.h"

namespace bad_input {

// Texts keep the line ends they hold in the file.
TEST_P(BadInput, GoldenFileLoadsWhateverTheLineEnds) {
    const FileKind& kind = GetParam();
    EXPECT_EQ(loadBytes(kind.golden), (Shown{kind.goldenItems, {}}));
    const std::vector<BadFile> files = otherLineEnds(kind.golden);
    for (std::size_t k = 0; k < files.size(); ++k) {
        Texts items;
        for (const std::string& item : kind.goldenItems)
            items.push_back(otherLineEnds(item)[k].bytes);
        EXPECT_EQ(loadBytes(files[k].bytes), (Shown{items, {}})) << files[k].name;
    }
}

// A malformed file over the cap cannot be opened.
TEST_P(BadInput, MalformedFilesLoadWhatTheyHoldAndReportNothing) {
    const FileKind& kind = GetParam();
    const std::vector<BadFile> files = malformedVersions(kind.golden);
    const Shown unopenable = kind.unopenable();
    int failures = 0;
    for (const BadFile& f : files) {
        const bool over = f.bytes.size() > kind.cap;
        const Shown shown = loadBytes(f.bytes, over ? unopenable.boxes.size() : 0);
        const bool ok = over ? shown == unopenable
                             : shown.boxes.empty() && (!f.cut || fitsTheGolden(shown.items, kind));
        if (!ok) {
            ADD_FAILURE() << kind.file << ", " << f.name << ": " << ::testing::PrintToString(shown);
            if (++failures == 5)
                break;
        }
        if (f.name == "a 10 MB last item") {
            const bool loaded =
                std::any_of(shown.items.begin(), shown.items.end(),
                            [](const std::string& s) { return s.size() == 10'000'000; });
            EXPECT_TRUE(loaded) << "the 10 MB item did not load";
        }
    }
    std::cout << kind.file << ": " << files.size() << " malformed files\n";
}

// The largest files the program still reads: the golden file padded with line ends to the
// cap, and as many empty items as it takes. One more cannot be opened.
TEST_P(BadInput, TheLargestFilesUnderTheCapLoad) {
    const FileKind& kind = GetParam();
    const std::size_t padding = static_cast<std::size_t>(kind.cap) - kind.golden.size();
    const Shown unopenable = kind.unopenable();
    EXPECT_EQ(loadBytes(kind.golden + std::string(padding, '\n')), (Shown{kind.goldenItems, {}}));
    EXPECT_EQ(loadBytes(kind.golden + std::string(padding + 1, '\n'), unopenable.boxes.size()),
              unopenable);
    if (kind.mostItems == 0)
        return;
    std::string items;
    for (std::size_t i = 0; i < kind.mostItems; ++i)
        items += "\"\"\r\n";
    const Shown most = loadBytes(items);
    EXPECT_EQ(most.items.size(), kind.mostItems);
    EXPECT_TRUE(most.boxes.empty());
    EXPECT_EQ(loadBytes(items + "\"\"\r\n", unopenable.boxes.size()), unopenable);
}

}  // namespace bad_input
