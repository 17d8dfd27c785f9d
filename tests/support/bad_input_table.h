#pragma once

// The bad-input table of one program's file kinds: each kind is fed through its window as the
// program reads it, the golden file, malformed versions of it, and things in its place that
// cannot be opened. Each ends with the window's failure rule, never a crash or a hang.
// One test file of each program includes this and instantiates BadInput with its kinds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/bad_files.h"
#include "tests/support/child_process.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"

namespace bad_input {

using Texts = std::vector<std::string>;

// What a window shows of a file, one text per item, and the boxes it showed.
struct Shown {
    Texts items;
    Texts boxes;
    bool operator==(const Shown&) const = default;
};

// Lays the file in place at the moment the program would find it.
using Put = std::function<void()>;

struct FileKind {
    const char* name;
    std::string file;
    std::string golden;
    Texts goldenItems;
    // Opens the window on the file as the program does.
    std::function<Shown(ScriptedDesktop&, const Put&)> load;
    // What the window shows when the file cannot be opened.
    std::function<Shown()> unopenable;
    // What each item shows when the file does not hold it; empty where not given.
    Texts missingItems = {};
};

inline void PrintTo(const FileKind& kind, std::ostream* out) {
    *out << kind.name;
}

// Short: a shown item may be 10 MB long.
inline void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.items.size() << " items";
    for (std::size_t i = 0; i < std::min<std::size_t>(shown.items.size(), 3); ++i)
        *out << (i ? ", " : ": ") << shown.items[i].substr(0, 40);
    for (const std::string& box : shown.boxes)
        *out << "; box " << box;
}

inline Texts boxTexts(const ScriptedDesktop& desktop) {
    Texts texts;
    for (const auto& box : desktop.boxes)
        texts.push_back(box.text);
    return texts;
}

// Items shown are the golden file's, or what a missing item shows, except one at most: the
// item the cut went through.
inline bool fitsTheGolden(const Texts& shown, const FileKind& kind) {
    if (shown.size() > kind.goldenItems.size())
        return false;
    int other = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string gap = i < kind.missingItems.size() ? kind.missingItems[i] : "";
        other += shown[i] != gap && shown[i] != kind.goldenItems[i];
    }
    return other <= 1;
}

class BadInput : public InTempDir, public ::testing::WithParamInterface<FileKind> {
  protected:
    static void clearDirectory() {
        for (const auto& e : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(e.path());
    }

    Shown loadBytes(const std::string& bytes) {
        ScriptedDesktop desktop;
        const FileKind& kind = GetParam();
        Shown shown = kind.load(desktop, [&] {
            std::ofstream(kind.file, std::ios::binary | std::ios::trunc) << bytes;
        });
        clearDirectory();
        return shown;
    }
};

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

TEST_P(BadInput, MalformedFilesLoadWhatTheyHoldAndReportNothing) {
    const FileKind& kind = GetParam();
    const std::vector<BadFile> files = malformedVersions(kind.golden);
    int failures = 0;
    for (const BadFile& f : files) {
        const Shown shown = loadBytes(f.bytes);
        const bool ok = shown.boxes.empty() && (!f.cut || fitsTheGolden(shown.items, kind));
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

TEST_P(BadInput, WhatIsNotAFileCountsAsUnopenableAndChangesNothing) {
    const FileKind& kind = GetParam();
    ASSERT_EQ(::chmod(".", 0777), 0);  // for the unprivileged user of the child
    const auto feedEach = [&] {
        const bool unprivileged = runAsUnprivilegedUser();
        const Shown expected = kind.unopenable();
        clearDirectory();
        for (NotAFile notAFile : kNotAFile) {
            if (notAFile == NotAFile::Unreadable && !unprivileged) {
                std::cout << "not checked: " << describe(notAFile)
                          << " (root reads it, and no other user can be had)\n";
                continue;
            }
            ScriptedDesktop desktop;
            for (std::size_t i = 0; i < expected.boxes.size(); ++i)
                desktop.queueAnswer(forms::Answer::Ok);
            const Shown shown = kind.load(desktop, [&] { putInPlace(notAFile, kind.file); });
            EXPECT_EQ(shown, expected) << describe(notAFile);
            clearDirectory();
        }
    };
    EXPECT_TRUE(finishesInChild(30, feedEach));
    ::chmod(".", 0700);
}

}  // namespace bad_input
