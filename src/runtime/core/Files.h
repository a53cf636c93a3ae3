#pragma once
#include <cstddef>
#include <string>

// File access for input that comes from outside the program (stores, scripts).
namespace rt::files {

// Creates a folder and its missing parents, each with the user's own permissions (0700).
// False with the reason in `error` when that fails or the path is not a folder.
bool makeFolders(const std::string& dir, std::string& error);

struct ReadResult {
    enum class Status { Ok, Absent, Refused };
    Status status = Status::Absent;
    std::string text;  // the whole content when Ok
    std::string why;   // when Refused: "is a FIFO", "is larger than 1048576 bytes", ...
};

// Reads a whole regular file of at most maxBytes; a link counts when it reaches one.
// FIFOs, devices, sockets and folders are refused without being read, so the call never
// blocks. Absent: nothing at that path (a link to nothing is refused).
ReadResult readRegular(const std::string& path, std::size_t maxBytes);

// A fresh folder of the user's own under the system's temp folder ("<prefix>-XXXXXX"),
// removed with its content at destruction; path() is empty when none could be made.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "lf-test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace rt::files
