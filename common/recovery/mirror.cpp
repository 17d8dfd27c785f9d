/*
 * Follows a window's events to keep a copy of its unsaved state on disk. Opening records the
 * baseline; a change schedules one delayed flush, which compares the current text with written_
 * and baseline_ and then writes, removes or leaves the file. Until the window has opened, armed_
 * is false and changes, settles and closes are ignored.
 */
#include "common/recovery/mirror.h"

#include <algorithm>

#include "common/codepage.h"
#include "common/forms/desktop.h"
#include "common/platform/files.h"
#include "common/recovery/leftovers.h"
#include "common/recovery/store.h"
#include "common/safe_file.h"

namespace recovery {

Mirror::Mirror(Store& store, std::string kind, forms::Window& window, Snapshot snapshot,
               Settling settling)
    : store_(store),
      kind_(std::move(kind)),
      window_(&window),
      snapshot_(std::move(snapshot)),
      settling_(settling) {
    window.setListener(this);
    if (window.isOpen())
        windowOpened(window);
}

Mirror::~Mirror() {
    if (window_ && window_->listener() == this)
        window_->setListener(nullptr);
    for (forms::Window* other : others_)
        if (other->listener() == this)
            other->setListener(nullptr);
}

void Mirror::alsoWatch(forms::Window& other) {
    other.setListener(this);
    others_.push_back(&other);
}

std::string Mirror::stateText() const {
    const std::optional<Record> record = snapshot_();
    return record ? formatRecord(*record) : std::string();
}

void Mirror::windowOpened(forms::Window& window) {
    if (&window != window_)
        return;
    armed_ = true;
    pending_ = false;
    baseline_ = written_ = stateText();
}

void Mirror::windowChanged(forms::Window&) {
    if (armed_)
        schedule();
}

void Mirror::windowSettled(forms::Window& window) {
    if (&window != window_ || !armed_)
        return;
    if (settling_ == Settling::LookAgain) {
        flush();
    } else {
        removeFile();
        // A flush still due then finds the text equal to written_ and does nothing, unless the
        // state has changed again.
        baseline_ = written_ = stateText();
    }
    tellFailure();
}

void Mirror::windowClosed(forms::Window& window) {
    if (&window != window_ || !armed_)
        return;
    armed_ = false;
    pending_ = false;
    // The file goes before its lock, so that a program starting meanwhile does not take it for a
    // leftover.
    removeFile();
    lock_.removeAndRelease(store_.fileFor(kind_) + kLockSuffix);
    tellFailure();
}

void Mirror::tellFailure() {
    if (!failed_)
        return;
    failed_ = false;
    store_.writeFailed();
}

void Mirror::windowGone(forms::Window& window) {
    if (&window == window_) {
        window_ = nullptr;
        armed_ = false;
        pending_ = false;
        lock_.release();
    }
    std::erase(others_, &window);
}

void Mirror::schedule() {
    if (pending_)
        return;
    pending_ = true;
    // A settle may flush early and clear pending_. If a new change then starts round 2, the
    // callback of round 1 sees 1 != 2 and leaves round 2 its full delay. The weak pointer is
    // tested first because the mirror may be gone by then.
    const unsigned round = ++round_;
    std::weak_ptr<bool> alive = alive_;
    store_.desktop().callLater(kDelay, [this, alive, round] {
        if (!alive.expired() && pending_ && round == round_)
            flush();
    });
}

void Mirror::flush() {
    pending_ = false;
    if (!armed_)
        return;
    const std::string text = stateText();
    if (text == written_)
        return;
    // Back at the baseline, say after a change was undone by hand, there is nothing to restore.
    if (text == baseline_) {
        removeFile();
        written_ = text;
        return;
    }
    if (!write(text)) {
        failed_ = true;
        return;
    }
    written_ = text;
}

bool Mirror::write(const std::string& text) {
    const std::string path = store_.fileFor(kind_);
    if (path.empty() || !store_.makeFolder())
        return false;
    // Taken before the file is written and kept for later writes, so that another start finds the
    // file held.
    if (!lock_.held())
        lock_ = FileLock::create(path + kLockSuffix, store_.workingDirectory() + "\n");
    if (!lock_.held())
        return false;
    store_.report(Store::Event::Writing, path, text);
    if (!replaceFile(path, cp932::encode(text), Links::Refuse))
        return false;
    onDisk_ = true;
    store_.report(Store::Event::Written, path, text);
    return true;
}

void Mirror::removeFile() {
    if (!onDisk_)
        return;
    const std::string path = store_.fileFor(kind_);
    store_.report(Store::Event::Removing, path, {});
    platform::remove(path);
    onDisk_ = false;
    store_.report(Store::Event::Removed, path, {});
}

void Mirror::adopt(Leftover leftover) {
    if (!armed_)
        return;
    const std::string path = store_.fileFor(kind_);
    if (path.empty())
        return;
    // Equal paths mean that the process id has come round again: the file already has this
    // window's name, and only its lock changes hands.
    if (leftover.path() == path) {
        lock_ = leftover.takeLock();
    } else {
        // The new lock is held before the move and the old one dropped after it, so the file is
        // covered under either name.
        if (!lock_.held())
            lock_ = FileLock::create(path + kLockSuffix, store_.workingDirectory() + "\n");
        // Left where it is, the file is offered again at the next start.
        if (!lock_.held() || !platform::moveReplacing(leftover.path(), path))
            return;
        leftover.dropLock();
    }
    onDisk_ = true;
    written_ = leftover.text();
}

}  // namespace recovery
