/*
 * Creates private folders, reads size-limited regular files and manages temporary folders through
 * POSIX calls. Failures come back as text or as an empty path. A read checks the path first, then
 * checks the opened descriptor again, because the path may name something else by then.
 */
#include "runtime/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace rt::files {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISCHR(mode)) return "is a character device";
    if (S_ISBLK(mode)) return "is a block device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

ReadResult refused(std::string why) { return {ReadResult::Status::Refused, {}, std::move(why)}; }

}  // namespace

bool makeFolders(const std::string& dir, std::string& error) {
    std::filesystem::path built;
    for (const auto& part : std::filesystem::path(dir)) {
        // For "a/b/c" this tries a, then a/b, then a/b/c. Existing parts are accepted whatever
        // they are and keep their permissions.
        built /= part;
        if (::mkdir(built.c_str(), 0700) == 0 || errno == EEXIST) continue;
        error = "cannot create " + built.string() + ": " + std::strerror(errno);
        return false;
    }
    // EEXIST also comes back for a plain file, so only this check proves that the whole path is a
    // folder. stat follows links, so a link to a folder passes.
    struct stat st{};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = dir + " is not a folder";
        return false;
    }
    return true;
}

ReadResult readRegular(const std::string& path, std::size_t maxBytes) {
    const std::string limit = "is larger than " + std::to_string(maxBytes) + " bytes";
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        // stat fails with ENOENT both for a missing path and for a link whose target is missing.
        // lstat looks at the link itself and so tells them apart.
        if (err == ENOENT && ::lstat(path.c_str(), &st) == 0) return refused("is a link to nothing");
        if (err == ENOENT) return {};
        return refused(std::string("cannot be read (") + std::strerror(err) + ")");
    }
    if (!S_ISREG(st.st_mode)) return refused(kindOf(st.st_mode));
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return refused(limit);

    // Non-blocking, in case the path was swapped for a FIFO since the check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return {};
        return refused(std::string("cannot be read (") + std::strerror(err) + ")");
    }
    ReadResult r;
    r.text.reserve(static_cast<std::size_t>(st.st_size));
    // fstat describes the file that was really opened, which the earlier stat of the path cannot
    // promise.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refused(kindOf(st.st_mode));
    }
    // Read past the limit: a file that grew since the check is caught too.
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return refused(std::string("cannot be read (") + std::strerror(err) + ")");
        }
        if (n == 0) break;
        r.text.append(buf, static_cast<std::size_t>(n));
        // Checked after each block, so the text exceeds the limit by at most one buffer before the
        // read is given up. Exactly maxBytes still passes.
        if (r.text.size() > maxBytes) {
            ::close(fd);
            return refused(limit);
        }
    }
    ::close(fd);
    r.status = ReadResult::Status::Ok;
    return r;
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
    // mkdtemp writes the chosen name over the X's in place, so it needs this writable string. On
    // failure path_ stays empty.
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (char* p = ::mkdtemp(tmpl.data())) path_ = p;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace rt::files
