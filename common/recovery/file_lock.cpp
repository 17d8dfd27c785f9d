/*
 * Keeps a file locked by keeping it open; closing it lets the lock go. create makes the file if
 * need be, while take accepts only one that exists. Both check, once they have the lock, that the
 * path still names the file they opened, because another program may have removed it in between.
 */
#include "common/recovery/file_lock.h"

namespace recovery {

void FileLock::release() {
    file_.close();
}

FileLock FileLock::create(const std::string& path, std::string_view content) {
    // A file removed between the open and the lock is no lock at all: open it again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        platform::File file = platform::open(path, {.access = platform::Access::ReadWrite,
                                                    .create = platform::Create::IfMissing,
                                                    .followLinks = false,
                                                    .mode = 0600});
        if (!file.valid() || !platform::tryLock(file))
            return {};
        if (!platform::isSameFile(file, path))
            continue;
        const auto kind = platform::infoOf(file);
        if (!kind || kind->kind != platform::Kind::Regular)
            return {};
        // A path is far shorter than what one write takes whole.
        if (kind->size == 0 && (!platform::writeAll(file, content) || !platform::commit(file))) {
            // No half-written file is left for others to read.
            platform::remove(path);
            return {};
        }
        return FileLock(std::move(file));
    }
    return {};
}

FileLock FileLock::take(const std::string& path) {
    platform::File file = platform::open(path, {.followLinks = false});
    if (!file.valid())
        return {};
    const auto kind = platform::infoOf(file);
    if (!kind || kind->kind != platform::Kind::Regular || !platform::tryLock(file) ||
        !platform::isSameFile(file, path))
        return {};
    return FileLock(std::move(file));
}

void FileLock::removeAndRelease(const std::string& path) {
    // A different file now at this path belongs to someone else and stays. Removal comes before
    // release, so nobody can lock the old file while its name still stands.
    if (file_.valid() && platform::isSameFile(file_, path))
        platform::remove(path);
    release();
}

}  // namespace recovery
