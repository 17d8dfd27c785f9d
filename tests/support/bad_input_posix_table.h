#pragma once

// The bad-input table's cases that only POSIX has: things in the file's place that cannot be
// opened (FIFOs, links to devices, unreadable modes), and how the first save keeps them. One
// POSIX-only test file of each program includes this; the program's kinds instantiate it with the
// rest of the table.
#include <sys/stat.h>

#include "tests/support/bad_input_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/not_a_file.h"

namespace bad_input {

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
