// What only POSIX has of the files a program leaves: one left by a forked child, and FIFOs and
// links to devices in a record's place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/common/recovery/sheet_program.h"
#include "tests/support/child_process.h"
#include "tests/support/not_a_file.h"

namespace recovery {
namespace {

using Names = std::vector<std::string>;

std::vector<Leftover> leftovers(ScriptedDesktop& desktop) {
    Store store(desktop, kProgram);
    return takeLeftovers(store, std::span<const Kind>(&kSheet, 1));
}

// A program in another process ends abnormally; the next one offers its file and takes it over.
TEST_F(RecoveryFolder, AFileLeftByAnotherProgramIsTakenOverUnderTheNewName) {
    pid_t left = 0;
    ASSERT_TRUE(finishesInChild(20, [&] {
        SheetProgram killed(desktop);
        killed.sheet.show();
        killed.sheet.Text1.setText("選手");
        killed.sheet.Check1.setValue(1);
        desktop.advanceClock(1000);
    }));
    for (const std::string& name : files())
        if (name.ends_with(".txt"))
            left = std::stoi(name.substr(name.rfind('-') + 1));
    ASSERT_NE(left, 0);
    ASSERT_NE(left, ::getpid());

    SheetProgram next(desktop);
    next.sheet.show();
    std::vector<Leftover> found = leftovers(desktop);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text(), sheetRecord("選手", 1));
    next.sheet.Text1.setText("選手");
    next.sheet.Check1.setValue(1);
    next.mirror.adopt(std::move(found[0]));
    EXPECT_EQ(files(), (Names{ownName(), ownName() + ".lock"}));
    EXPECT_EQ(readBytes(path(ownName())), sheetRecord("\x91\x49\x8e\xe8", 1));
    EXPECT_TRUE(leftovers(desktop).empty()) << "the new program holds it";

    desktop.advanceClock(5000);
    EXPECT_EQ(readBytes(path(ownName())), sheetRecord("\x91\x49\x8e\xe8", 1))
        << "the state shown is the state kept: nothing more to write";
    next.sheet.Text1.setText("選手権");
    desktop.advanceClock(1000);
    EXPECT_EQ(readBytes(path(ownName())), sheetRecord("\x91\x49\x8e\xe8\x8c\xa0", 1));
    next.sheet.close();
    EXPECT_TRUE(files().empty());
}

class NotARecord : public RecoveryFolder, public ::testing::WithParamInterface<NotAFile> {};

// The read never blocks on a FIFO, never runs on forever, and reads no more than the cap.
TEST_P(NotARecord, IsSetAsideWithoutBlocking) {
    const std::string name = leaveFile(101, sheetRecord("x"));
    putInPlace(GetParam(), path(name), kSheetCap);
    ASSERT_TRUE(finishesInChild(20, [&] { EXPECT_TRUE(leftovers(desktop).empty()); }));
    EXPECT_EQ(files(), Names{name + ".bad"});
}

INSTANTIATE_TEST_SUITE_P(, NotARecord,
                         ::testing::Values(NotAFile::Directory, NotAFile::Fifo,
                                           NotAFile::LinkToEndlessDevice, NotAFile::TooLarge),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = describe(info.param); *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

}  // namespace
}  // namespace recovery
