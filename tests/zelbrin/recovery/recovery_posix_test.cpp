// Zelbrin's recovery store where only POSIX systems go: runs in processes of their own, and
// symbolic links in the store.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "common/codepage.h"
#include "tests/support/child_process.h"
#include "tests/support/leftover_file.h"
#include "tests/zelbrin/recovery/zelbrin_run.h"

namespace zelbrin {
namespace {

// Two runs in one folder, each in a process of its own, type different sheets and are both
// killed. Each start offers the newest copy whose program is gone; the other waits, whole, for
// the next start.
TEST_F(ZelbrinRecovery, TwoRunsKilledAtOnceComeBackOneAtEachStart) {
    for (const char* venue : {"後楽園", "両国"})
        ASSERT_TRUE(finishesInChild(20, [&] {
            // both started before either was killed: neither offers the other's copy
            ZelbrinRun killed(desktop);
            killed.launcher.show();
            killed.launcher.ShowCard();
            killed.card.kaijo.setText(venue);
            aSecondPasses();
        }));
    ASSERT_EQ(records().size(), 2u);
    // The first run's copy is the older.
    for (const std::string& name : records()) {
        const std::filesystem::path copy = std::filesystem::path(recoveryFolder("zelbrin")) / name;
        if (readBytes(copy.string()).find(cp932::encode("後楽園")) != std::string::npos)
            std::filesystem::last_write_time(
                copy, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }

    for (const char* venue : {"両国", "後楽園"}) {
        SCOPED_TRACE(venue);
        run.reset();
        desktop.boxes.clear();
        desktop.queueAnswer(forms::Answer::Ok);
        run = std::make_unique<ZelbrinRun>(desktop);
        run->start();
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_TRUE(desktop.boxes[0].text.starts_with(kQuestion + "対戦カード「」"));
        EXPECT_EQ(run->card.kaijo.text(), venue);
        for (const std::string& name : recoveryFiles("zelbrin"))
            EXPECT_FALSE(name.ends_with(".old")) << name;
        run->card.mnuback2.click();
    }
    EXPECT_TRUE(records().empty());
}

// A symbolic link in the store, pointing at a results file of the person's: the store never
// reads, writes, locks or removes through it, whatever is typed afterwards.
struct LinkInStore {
    const char* name;
    // Lays the link, in place of a file of the store, pointing at `target`.
    void (*lay)(ZelbrinRun& run, const std::string& target);
};
void PrintTo(const LinkInStore& l, std::ostream* out) {
    *out << l.name;
}
const LinkInStore kLinksInStore[] = {
    {"ALeftCopy",
     [](ZelbrinRun&, const std::string& target) {
         const std::string copy = leaveRecord("zelbrin", "results", 999, "");
         std::filesystem::remove(copy);
         std::filesystem::create_symlink(target, copy);
     }},
    {"TheRunsOwnCopy",
     [](ZelbrinRun& run, const std::string& target) {
         run.store.makeFolder();
         std::filesystem::create_symlink(target, run.store.fileFor("results"));
     }},
    {"TheRunsOwnLock",
     [](ZelbrinRun& run, const std::string& target) {
         run.store.makeFolder();
         std::filesystem::create_symlink(target,
                                         run.store.fileFor("results") + ::recovery::kLockSuffix);
     }},
};

class LinksInStore : public ZelbrinRecovery, public ::testing::WithParamInterface<LinkInStore> {};

TEST_P(LinksInStore, AreNeverFollowed) {
    ZelbrinRun& saving = restart();
    saving.launcher.ShowResults();
    saving.first().hiduke.setText("11月24日");
    saving.first().dantai.setText("ABC");
    saving.first().comment(0).setText("記録した寸評");
    saving.first().mnusave.click();
    saving.first().mnuback.click();
    const std::string data = std::filesystem::absolute("#11月24日ABC.txt").string();
    const std::string saved = readBytes(data);
    ASSERT_FALSE(saved.empty());

    run.reset();
    desktop.boxes.clear();
    run = std::make_unique<ZelbrinRun>(desktop);
    GetParam().lay(*run, data);
    run->start();
    EXPECT_TRUE(desktop.boxes.empty()) << "nothing offered through the link";
    run->launcher.ShowResults();
    run->first().comment(0).setText("寸評を入力中");
    desktop.advanceClock(2000);
    EXPECT_EQ(readBytes(data), saved);
    run->first().comment(0).setText("寸評を入力中、続き");
    desktop.advanceClock(2000);
    run.reset();
    EXPECT_EQ(readBytes(data), saved) << "the person's file is as it was saved";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(recoveryFolder("zelbrin"))) {
        if (!std::filesystem::is_symlink(entry.symlink_status()))
            continue;
        EXPECT_FALSE(entry.path().string().ends_with(".txt")) << "a link still in use: " << entry;
    }
    desktop.boxes.clear();
}

INSTANTIATE_TEST_SUITE_P(, LinksInStore, ::testing::ValuesIn(kLinksInStore),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelbrin
