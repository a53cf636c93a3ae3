#pragma once
#include <string>

namespace rt {

// One copy of the game per data folder: an exclusive advisory lock on "<folder>/lock",
// held while this object lives and dropped by the system when the process ends.
class FolderLock {
public:
    enum class Result {
        Held,         // this process has the folder
        InUse,        // another live process holds it
        Unavailable,  // no lock could be made (no folder, read-only file system); see error()
        Refused,      // the folder is not a folder, or its lock is not a plain file; see error()
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Makes the folder when it is missing (0700) and tries the lock without waiting.
    Result acquire(const std::string& dir);
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace rt
