/*
 * Reads a whole file or pipe into a string with POSIX calls and turns a failure into a one-line
 * reason. Once opened, the descriptor is closed on each way out. A read that fails midway leaves
 * the part read so far in the text, so callers must go by the result.
 */
#include "engine/backend/headless/script_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

bool readScriptFile(const std::string& path, std::string& text, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "cannot read the script " + path + ": " + why;
        return false;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno == ENOENT ? "there is no such file" : std::strerror(errno));
    struct stat st;
    // Opening a folder for reading succeeds, so it has to be asked about separately.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail("it is a folder, not a file");
    }
    // Pipes are welcome (--script <(...)), so the text is read to its end rather than by its size.
    text.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal may interrupt a read before data arrives; that calls for another try.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may change errno.
            int why = errno;
            ::close(fd);
            return fail(std::strerror(why));
        }
        if (n == 0) break;
        text.append(buf, size_t(n));
    }
    ::close(fd);
    return true;
}

} // namespace eng
