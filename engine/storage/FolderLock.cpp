/*
 * Takes a non-blocking exclusive lock on a file in the folder and keeps its descriptor open, since
 * closing it would release the lock.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

constexpr const char* kLockName = "lock";

int held = -1;
std::string heldPath;

int openLock(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // The lock needs no write access, so an existing read-only file will do.
    return file >= 0 ? file : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

bool holdFolder(const std::string& folder) {
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + kLockName;
    // A second descriptor would conflict with this process's own lock and look like another game.
    if (held >= 0 && path == heldPath) return true;
    const int file = openLock(path);
    if (file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0) {
        // The old folder is released only once the new one is locked.
        if (held >= 0) ::close(held);
        held = file;
        heldPath = path;
        return true;
    }
    // Saved first, as close may change errno.
    const int error = errno;
    if (file >= 0) ::close(file);
    if (error == EWOULDBLOCK) return false;
    logLine("cannot hold %s for this game alone: %s", folder.c_str(), std::strerror(error));
    return true;
}

}  // namespace engine::files
