#pragma once

// The fixture of the bad-input table of one program's file kinds (bad_input_table.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "common/safe_file.h"
#include "tests/support/bad_files.h"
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
            std::ofstream(utf8Path(kind.file), std::ios::binary | std::ios::trunc) << bytes;
        });
        clearDirectory();
        return shown;
    }
};

}  // namespace bad_input
