/*
 * Keeps a data folder to one program by holding an exclusive flock on a file in it. The lock lives
 * as long as the open descriptor in fd_, so closing that descriptor is what releases it.
 */
#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace eng {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::take(const std::string& folder, std::string& error) {
    std::error_code ec;
    // A failure here is not reported at once; the open below then fails and its errno gives the
    // reason.
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / "glimmer.lock").string();
    // Close-on-exec: a link opened in the browser must not carry the game's lock with it.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot use the data folder " + folder + " (" + std::strerror(errno) + ")";
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK
                    ? "another Glimmer Home is playing with the data folder " + folder +
                          "; close it first, or pass --data with another folder"
                    : "cannot lock the data folder " + folder + " (" + std::strerror(why) + ")";
        return false;
    }
    // The earlier lock is let go after the new one is held, so a failed take leaves it in place.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return true;
}

} // namespace eng
