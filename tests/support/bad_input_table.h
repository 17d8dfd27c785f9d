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

#include "common/safe_file.h"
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
    std::uintmax_t cap;  // what the program reads of it at most
    std::string golden;
    Texts goldenItems;
    // Opens the window on the file as the program does.
    std::function<Shown(ScriptedDesktop&, const Put&)> load;
    // What the window shows when the file cannot be opened.
    std::function<Shown()> unopenable;
    // What each item shows when the file does not hold it; empty where not given.
    Texts missingItems = {};
    // The most items the program takes; a file with more cannot be read. 0: no such limit.
    std::size_t mostItems = 0;
    // Opens the window on the file as the program does, then makes the save that replaces it,
    // `saves` times. None for a kind read by a window that does not write it.
    std::function<void(ScriptedDesktop&, const Put&, int saves)> save = {};
    // The window tells nothing when it writes this file.
    bool silent = false;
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

    // `answers`: the boxes the person answers, for a file the window cannot open.
    Shown loadBytes(const std::string& bytes, std::size_t answers = 0) {
        ScriptedDesktop desktop;
        for (std::size_t i = 0; i < answers; ++i)
            desktop.queueAnswer(forms::Answer::Ok);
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
            const Shown shown =
                kind.load(desktop, [&] { putInPlace(notAFile, kind.file, kind.cap); });
            EXPECT_EQ(shown, expected) << describe(notAFile);
            clearDirectory();
        }
    };
    EXPECT_TRUE(finishesInChild(30, feedEach));
    ::chmod(".", 0700);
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

// What cannot be read when the window reads it is renamed to <file>.bak by the first save
// that replaces it, or to .bak.3 when .bak and .bak.2 are taken; the window tells once. A file
// with more items than the program takes is kept too, though it reads as a file.
TEST_P(BadInput, WhatCannotBeReadIsKeptByTheFirstSave) {
    const FileKind& kind = GetParam();
    ASSERT_TRUE(kind.save) << "every file kind is written by the window that reads it";
    struct Thing {
        std::string what;
        Put put;
        std::function<bool(const std::string& at)> isThere;
    };
    std::vector<Thing> things;
    for (NotAFile notAFile : kNotAFile) {
        things.push_back({describe(notAFile),
                          [&kind, notAFile] { putInPlace(notAFile, kind.file, kind.cap); },
                          [&kind, notAFile](const std::string& at) {
                              return isInPlace(notAFile, at, kind.cap);
                          }});
    }
    std::string tooMany;
    for (std::size_t i = 0; kind.mostItems > 0 && i <= kind.mostItems; ++i)
        tooMany += "\"\"\r\n";
    if (kind.mostItems > 0) {
        things.push_back({"too many items",
                          [&] { std::ofstream(kind.file, std::ios::binary) << tooMany; },
                          [&](const std::string& at) { return readBytes(at) == tooMany; }});
    }
    ASSERT_EQ(::chmod(".", 0777), 0);  // for the unprivileged user of the child
    const auto saveOverEach = [&] {
        const bool unprivileged = runAsUnprivilegedUser();
        for (const Thing& thing : things) {
            if (thing.what == describe(NotAFile::Unreadable) && !unprivileged)
                continue;
            for (const bool taken : {false, true}) {
                SCOPED_TRACE(thing.what + (taken ? ", .bak taken" : ""));
                clearDirectory();
                if (taken) {
                    std::ofstream(kind.file + ".bak") << "first backup";
                    std::filesystem::create_directory(kind.file + ".bak.2");
                }
                const std::string backup = kind.file + (taken ? ".bak.3" : ".bak");
                ScriptedDesktop desktop;
                for (int i = 0; i < 8; ++i)
                    desktop.queueAnswer(forms::Answer::Ok);
                kind.save(desktop, thing.put, 2);
                Texts told;
                for (const std::string& box : boxTexts(desktop))
                    if (box.find("として残しました。") != std::string::npos)
                        told.push_back(box);
                EXPECT_EQ(told, kind.silent ? Texts{}
                                            : Texts{kind.file + "を読み込めなかったため、" +
                                                    backup + " として残しました。"});
                EXPECT_TRUE(thing.isThere(backup));
                EXPECT_TRUE(readWholeFile(kind.file, kind.cap).has_value());
                if (taken) {
                    EXPECT_EQ(readBytes(kind.file + ".bak"), "first backup");
                    EXPECT_TRUE(std::filesystem::is_empty(kind.file + ".bak.2"));
                } else {
                    EXPECT_FALSE(exists(kind.file + ".bak.2"));
                }
            }
        }
        clearDirectory();
    };
    EXPECT_TRUE(finishesInChild(60, saveOverEach));
    ::chmod(".", 0700);
}

}  // namespace bad_input
