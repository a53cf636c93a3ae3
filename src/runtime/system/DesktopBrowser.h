#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/system/Services.h"

namespace rt {

// Opens web addresses with the desktop's handler (`xdg-open`), started directly
// without a shell so an address is never interpreted as a command. Anything but an
// http(s) address is refused with a log line.
class DesktopBrowser : public Browser {
public:
    // Starts a program from a null-terminated argument vector; returns its pid or -1.
    using Spawn = std::function<pid_t(char* const argv[])>;

    // `spawn` defaults to posix_spawnp with the current environment.
    explicit DesktopBrowser(Spawn spawn = {});
    ~DesktopBrowser() override;

    bool open(const std::string& url) override;

    // Collects handlers that have exited; never waits. Also done by every open().
    void reap();
    std::size_t pendingChildren() const { return children_.size(); }

private:
    Spawn spawn_;
    std::vector<pid_t> children_;
};

}  // namespace rt
