#pragma once
// One game per data folder: an advisory lock on "glimmer.lock" in the folder, held while the program
// runs. The system lets it go when the program ends, however it ends, so a killed game never leaves the
// folder locked.
#include <string>

namespace eng {

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Makes the folder if need be and takes its lock. False, with a one-line reason, when another
    // program holds it or the lock file cannot be made.
    bool take(const std::string& folder, std::string& error);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace eng
