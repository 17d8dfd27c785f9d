#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/forms/window.h"
#include "common/record_file.h"
#include "common/recovery/file_lock.h"

namespace recovery {

class Leftover;
class Store;

// Keeps one window's state in the store while the window is open. The first change not yet
// written starts a write at most kDelay later, however many changes follow; nothing is written
// while the state is what it was when the window opened or was last settled. A successful save,
// an emptied sheet and a close remove the file; a window that goes away unclosed leaves it. A
// write that fails is told at the window's next settle or close.
class Mirror : public forms::WindowListener {
  public:
    // The state as a record; nothing when none of it needs keeping.
    using Snapshot = std::function<std::optional<Record>()>;

    static constexpr int kDelay = 1000;  // milliseconds

    // What a settle of the window says: that its state is now in the person's files; or, for a
    // window whose snapshot alone tells whether anything needs keeping, that it has written
    // some of its files: the copy is removed, or brought up to date, at once.
    enum class Settling { Saved, LookAgain };

    Mirror(Store& store, std::string kind, forms::Window& window, Snapshot snapshot,
           Settling settling = Settling::Saved);
    ~Mirror() override;
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;

    // The changes of `other` count as changes of the window: the second half of one sheet.
    void alsoWatch(forms::Window& other);

    // Takes over a file left by a program that ended abnormally, once the window shows the state
    // it holds.
    void adopt(Leftover leftover);

    void windowOpened(forms::Window& window) override;
    void windowChanged(forms::Window& window) override;
    void windowSettled(forms::Window& window) override;
    void windowClosed(forms::Window& window) override;
    void windowGone(forms::Window& window) override;

  private:
    std::string stateText() const;
    void schedule();
    void flush();
    bool write(const std::string& text);
    void removeFile();
    void tellFailure();

    Store& store_;
    std::string kind_;
    forms::Window* window_;
    std::vector<forms::Window*> others_;
    Snapshot snapshot_;
    Settling settling_;

    bool armed_ = false;    // the window is open and its opening state known
    bool pending_ = false;  // a write is due
    unsigned round_ = 0;    // tells a due write from one that was called off
    bool onDisk_ = false;
    bool failed_ = false;   // a write failed, not told yet
    std::string baseline_;  // the state nothing needs to keep
    std::string written_;   // the state the file holds, or the baseline
    FileLock lock_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace recovery
