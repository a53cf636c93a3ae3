#include "runtime/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/core/Files.h"

namespace rt {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::Result FolderLock::acquire(const std::string& dir) {
    if (fd_ >= 0) return Result::Held;
    // A folder that is something else, or a lock that could be taken on a second name, is
    // refused: playing on would share the folder with another copy, or lose the progress.
    struct stat st{};
    if (::lstat(dir.c_str(), &st) == 0 && (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
        error_ = dir + (S_ISLNK(st.st_mode) ? " is a link to nothing" : " is not a folder");
        return Result::Refused;
    }
    if (!files::makeFolders(dir, error_)) return Result::Unavailable;
    const std::string path = dir + "/lock";
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error_ = path + (S_ISDIR(st.st_mode) ? " is a folder" : S_ISLNK(st.st_mode) ? " is a link" : " is not a plain file");
        return Result::Refused;
    }
    // The lock file holds nothing; opening an existing one writes nothing.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error_ = "cannot open " + path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::InUse;
        error_ = "cannot lock " + path + ": " + std::strerror(err);
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

}  // namespace rt
