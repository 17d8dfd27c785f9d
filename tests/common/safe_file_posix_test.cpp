/*
 * Exercises whole-file saves and reads where POSIX modes, links, file locks and size limits decide
 * the outcome. The tests lay out real files in a temporary directory, call replaceFile or
 * readWholeFile, and mostly check the directory listing besides the bytes, so that a stray
 * temporary file fails them too. A save goes through a temporary file beside its target; several
 * tests occupy that name first, with stale files, other kinds of entry or a file locked by a child
 * process, to see what a save clears away and what it leaves. Calls that meet a FIFO run in a
 * child with a time limit, because opening one can block for good.
 */
#include "common/safe_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/file_list.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// stat() follows links, so for a link this is the mode of its target. The mask drops the file type
// and keeps the permission bits with setuid, setgid and sticky.
mode_t modeOf(const std::string& name) {
    struct stat s {};
    EXPECT_EQ(::stat(name.c_str(), &s), 0);
    return s.st_mode & 07777;
}

class SafeFileTest : public InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        // Fixes the mask so that the modes expected below do not depend on the shell that starts
        // the tests: a new file asked for with 0666 becomes 0666 & ~022 = 0644. The mask belongs
        // to the whole process, hence the restore in TearDown.
        previousMask_ = ::umask(022);
    }
    void TearDown() override {
        ::umask(previousMask_);
        InTempDir::TearDown();
    }

  private:
    mode_t previousMask_ = 0;
};

TEST_F(SafeFileTest, CreatesAndReplacesWholeFiles) {
    // The length is given because the bytes hold a NUL, at which a plain literal would end: five
    // letters, NUL, CR and LF make 8.
    ASSERT_TRUE(replaceFile("a.txt", std::string("first\0\r\n", 8)));
    EXPECT_EQ(readBytes("a.txt"), std::string("first\0\r\n", 8));
    EXPECT_EQ(modeOf("a.txt"), 0644u);

    ASSERT_TRUE(replaceFile("a.txt", "2"));
    EXPECT_EQ(readBytes("a.txt"), "2");
    ASSERT_TRUE(replaceFile("a.txt", ""));
    EXPECT_EQ(readBytes("a.txt"), "");
    EXPECT_EQ(listing(), std::vector<std::string>{"a.txt"});
}

TEST_F(SafeFileTest, KeepsTheModeOfTheFileItReplaces) {
    // 0666 is the telling case: under the mask 022 a newly created file cannot get it, so the old
    // mode has to be set on the new file explicitly.
    for (mode_t mode : {0600, 0640, 0666}) {
        writeBytes("m.txt", "old");
        ASSERT_EQ(::chmod("m.txt", mode), 0);
        ASSERT_TRUE(replaceFile("m.txt", "new"));
        EXPECT_EQ(modeOf("m.txt"), mode);
    }
}

// Renaming over a file needs write permission on the folder, not on the file, so the rename alone
// would not protect a read-only target; its own mode has to be respected.
TEST_F(SafeFileTest, ReadOnlyTargetKeepsItsBytes) {
    writeBytes("ro.txt", "old bytes");
    ASSERT_EQ(::chmod("ro.txt", 0444), 0);
    EXPECT_FALSE(replaceFile("ro.txt", "new bytes"));
    EXPECT_EQ(readBytes("ro.txt"), "old bytes");
    EXPECT_EQ(modeOf("ro.txt"), 0444u);
    EXPECT_EQ(listing(), std::vector<std::string>{"ro.txt"});
}

TEST_F(SafeFileTest, ALinkKeepsPointingAtTheFileThatTakesTheNewBytes) {
    const struct {
        const char* name;
        bool targetWritable;
        bool dangling;
        bool written;
    } cases[] = {
        {"writable target", true, false, true},
        {"read-only target", false, false, false},
        {"link to nothing", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directory("sub");
        if (!c.dangling) {
            writeBytes("sub/target.txt", "old");
            ASSERT_EQ(::chmod("sub/target.txt", c.targetWritable ? 0640 : 0444), 0);
        }
        fs::create_symlink("sub/target.txt", "link.txt");

        EXPECT_EQ(replaceFile("link.txt", "new"), c.written);
        EXPECT_TRUE(fs::is_symlink("link.txt"));
        if (!c.dangling) {
            EXPECT_EQ(readBytes("sub/target.txt"), c.written ? "new" : "old");
            EXPECT_EQ(modeOf("sub/target.txt"), c.targetWritable ? 0640u : 0444u);
        }
        EXPECT_EQ(listing(), (std::vector<std::string>{"link.txt", "sub"}));
        std::vector<std::string> inSub;
        // The save must leave no temporary file in the target's folder either, which the listing
        // of the working directory would not show.
        for (const auto& e : fs::directory_iterator("sub"))
            inSub.push_back(e.path().filename().string());
        EXPECT_EQ(inSub,
                  c.dangling ? std::vector<std::string>{} : std::vector<std::string>{"target.txt"});
        fs::remove("link.txt");
        fs::remove_all("sub");
    }
}

// Refused, a link is never gone through: a save replaces the link itself, a read finds nothing.
TEST_F(SafeFileTest, ARefusedLinkIsReplacedItselfAndNeverRead) {
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "link to nothing" : "link to a file");
        fs::create_directory("sub");
        if (!dangling)
            writeBytes("sub/target.txt", "old");
        fs::create_symlink("sub/target.txt", "link.txt");

        EXPECT_EQ(readWholeFile("link.txt", kMaxReadSize, Links::Refuse), std::nullopt);
        EXPECT_EQ(readWholeFile("link.txt").has_value(), !dangling) << "followed by default";
        EXPECT_TRUE(replaceFile("link.txt", "new", Links::Refuse));
        // symlink_status() looks at the entry itself. status() would follow a link that was still
        // there and report the file behind it as regular.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("link.txt")));
        EXPECT_EQ(readBytes("link.txt"), "new");
        EXPECT_EQ(readWholeFile("link.txt", kMaxReadSize, Links::Refuse), "new");
        // For the link to nothing this shows that the save did not create the target through the
        // link.
        EXPECT_EQ(fs::exists("sub/target.txt"), !dangling);
        if (!dangling) {
            EXPECT_EQ(readBytes("sub/target.txt"), "old");
        }
        fs::remove("link.txt");
        fs::remove_all("sub");
    }
}

TEST_F(SafeFileTest, WriteFailingHalfwayKeepsTheOldFileAndNoTemporary) {
    writeBytes("big.txt", "old bytes");
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // write() fail with EFBIG, as an ordinary error the save can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // Only the soft limit is lowered: a process without privileges cannot raise a lowered hard
    // limit again, and the old value has to come back below.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Of the 4096 bytes only the first 1024 fit, so the failure comes after part of the data is
    // written. The checks wait until the limit is restored, because it would also apply to files
    // the test run itself writes.
    const bool written = replaceFile("big.txt", std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes("big.txt"), "old bytes");
    EXPECT_EQ(listing(), std::vector<std::string>{"big.txt"});
}

// A child that wrote the bytes to the file and holds its lock until release().
class LockHolder {
  public:
    // Two pipes keep the processes in step: over `ready` the child tells that it holds the lock,
    // and over `done` it waits for the parent to let go. The constructor returns only after the
    // child's answer, so the lock is in place before the test goes on.
    LockHolder(const std::string& name, const std::string& bytes) {
        int ready[2], done[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(done), 0);
        pid_ = ::fork();
        // The child closes its copy of done's write end; while it kept that open, its own read
        // below would never see the end of the pipe.
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(done[1]);
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const bool held =
                fd >= 0 && ::flock(fd, LOCK_EX) == 0 &&
                ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
            (void)!::write(ready[1], held ? "1" : "0", 1);
            // Nothing is ever sent on `done`: the read returns when the parent closes its end, or
            // when the parent dies. _exit() then ends the child without running the test program's
            // exit handlers or flushing buffers copied by the fork.
            char c;
            (void)!::read(done[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(done[0]);
        release_ = done[1];
        char c = '0';
        // The parent has closed its own write end, so a child that dies early gives 0 bytes here
        // and not an endless wait.
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        EXPECT_EQ(c, '1') << "the child could not lock " << name;
        ::close(ready[0]);
    }
    ~LockHolder() { release(); }
    // Closing the pipe ends the child, and its exit drops the lock. Waiting for it means that the
    // lock is gone on return. A second call does nothing, so the destructor may follow an explicit
    // release().
    void release() {
        if (release_ < 0)
            return;
        ::close(release_);
        release_ = -1;
        ::waitpid(pid_, nullptr, 0);
    }

  private:
    pid_t pid_ = -1;
    int release_ = -1;
};

TEST_F(SafeFileTest, EverySaveRemovesTheStaleTemporaryFilesOfItsTarget) {
    // The form with a process id, using an id that is not this process's own: a save also clears
    // what another program left behind.
    const std::string pidTemp = ".a.txt." + std::to_string(::getpid() + 1) + ".tmp";
    // 0200 cannot be read and 0444 cannot be written, yet both must go: removing a file needs
    // permission on its folder only. The saved file must not take over the stale mode either.
    for (mode_t staleMode : {0644, 0200, 0444}) {
        SCOPED_TRACE(staleMode);
        writeBytes("a.txt", "old");
        for (const std::string& stale : {temporaryFileName("a.txt"), pidTemp}) {
            writeBytes(stale, "half a save");
            ASSERT_EQ(::chmod(stale.c_str(), staleMode), 0);
        }
        // Not a temporary file of a.txt: another target's, and one that only looks alike.
        const std::vector<std::string> others = {temporaryFileName("b.txt"), ".a.txt.1x.tmp",
                                                 ".a.txt..tmp"};
        // Between the target's name and ".tmp" only a process id counts, so "1x" and an empty part
        // do not make a temporary file of a.txt.
        for (const std::string& other : others)
            writeBytes(other, "someone else's");

        ASSERT_TRUE(replaceFile("a.txt", "new"));
        EXPECT_EQ(readBytes("a.txt"), "new");
        EXPECT_EQ(modeOf("a.txt"), 0644u);
        std::vector<std::string> kept = others;
        kept.push_back("a.txt");
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(listing(), kept);
        for (const std::string& other : others)
            fs::remove(other);
    }
}

// Whatever holds the temporary name is left as it is, and the save goes through
// ".<target>.<pid>.tmp".
TEST_F(SafeFileTest, ATemporaryNameHeldBySomethingElseIsLeftAloneAndTheSaveSucceeds) {
    // Each case plants something under the name a save tries first, and checks afterwards that it
    // is unchanged. The link to the target is the treacherous one: writing through it would
    // truncate a.txt, and renaming it over a.txt would leave a link pointing at itself.
    const std::string temp = temporaryFileName("a.txt");
    const struct {
        const char* name;
        std::function<void()> plant;
        std::function<void()> expectUntouched;
    } cases[] = {
        {"a directory",
         [&] {
             fs::create_directory(temp);
             writeBytes(temp + "/inside", "kept");
         },
         [&] { EXPECT_EQ(readBytes(temp + "/inside"), "kept"); }},
        {"a link to the target", [&] { fs::create_symlink("a.txt", temp); },
         [&] { EXPECT_EQ(fs::read_symlink(temp), "a.txt"); }},
        {"a link to another file",
         [&] {
             writeBytes("other", "other bytes");
             fs::create_symlink("other", temp);
         },
         [&] {
             EXPECT_EQ(fs::read_symlink(temp), "other");
             EXPECT_EQ(readBytes("other"), "other bytes");
         }},
        {"a link to nothing", [&] { fs::create_symlink("nowhere", temp); },
         [&] {
             EXPECT_EQ(fs::read_symlink(temp), "nowhere");
             EXPECT_FALSE(exists("nowhere"));
         }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0644), 0); },
         [&] { EXPECT_TRUE(fs::is_fifo(temp)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("a.txt", "old");
        c.plant();
        // Taken after planting, so an equal listing later means that the planted entry is still
        // there and the save's second temporary name is gone.
        const std::vector<std::string> before = listing();
        const auto save = [] { EXPECT_TRUE(replaceFile("a.txt", "new")); };
        // Opening a FIFO for writing blocks until somebody reads it; in a child, such a hang fails
        // the test after five seconds instead of stopping the run.
        ASSERT_TRUE(finishesInChild(5, save));
        EXPECT_EQ(readBytes("a.txt"), "new");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("a.txt")));
        c.expectUntouched();
        EXPECT_EQ(listing(), before);
        // remove_all() deletes a link itself and not what it points to, so each planted kind can
        // be cleared the same way before the next case.
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
    }
}

TEST_F(SafeFileTest, LiveTemporaryFileOfAnotherProgramIsNeverRemoved) {
    writeBytes("a.txt", "old");
    const std::string temp = temporaryFileName("a.txt");
    // The lock is held by another process and is what tells a save in progress from a stale file,
    // as the names are the same.
    LockHolder other(temp, "being written");

    ASSERT_TRUE(replaceFile("a.txt", "new"));
    EXPECT_EQ(readBytes("a.txt"), "new");
    EXPECT_EQ(readBytes(temp), "being written");
    // The listing is in byte order, where "." comes before "a".
    EXPECT_EQ(listing(), (std::vector<std::string>{temp, "a.txt"}));

    // With its holder gone the same file is merely stale, and the next save removes it.
    other.release();
    ASSERT_TRUE(replaceFile("a.txt", "newer"));
    EXPECT_EQ(readBytes("a.txt"), "newer");
    EXPECT_EQ(listing(), std::vector<std::string>{"a.txt"});
}

// What is not a regular file counts as a file that cannot be opened, and nothing blocks.
TEST_F(SafeFileTest, ReadsRegularFilesOnly) {
    // A plain open of a FIFO for reading waits for a writer. /dev/zero never ends, and /dev/null
    // would pass for an empty file if only its bytes were looked at.
    ASSERT_EQ(::mkfifo("fifo.txt", 0644), 0);
    fs::create_symlink("/dev/zero", "zero.txt");
    fs::create_symlink("/dev/null", "null.txt");
    fs::create_symlink("fifo.txt", "fifo-link.txt");
    fs::create_directory("dir.txt");
    const auto readEach = [] {
        for (const char* name : {"fifo.txt", "zero.txt", "null.txt", "fifo-link.txt", "dir.txt"})
            EXPECT_FALSE(readWholeFile(name).has_value()) << name;
    };
    EXPECT_TRUE(finishesInChild(5, readEach));
}

}  // namespace
