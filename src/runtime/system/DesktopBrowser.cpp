/*
 * Hands a web address to xdg-open in a child process and keeps the child's pid until it can be
 * collected. open() reaps finished children first, then checks the address, then spawns, so the
 * pid list is trimmed without a thread or a signal handler. A true result means only that the
 * child was started.
 */
#include "runtime/system/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "runtime/core/Log.h"

extern char** environ;

namespace rt {

namespace {

pid_t spawnWithPath(char* const argv[]) {
    pid_t pid = -1;
    // posix_spawnp returns its error instead of setting errno, so it is copied there for open() to
    // report.
    const int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (err != 0) {
        errno = err;
        return -1;
    }
    return pid;
}

}  // namespace

DesktopBrowser::DesktopBrowser(Spawn spawn) : spawn_(spawn ? std::move(spawn) : Spawn(spawnWithPath)) {}

// Handlers still running are left alone; they are reparented when the game exits.
DesktopBrowser::~DesktopBrowser() { reap(); }

bool DesktopBrowser::open(const std::string& url) {
    reap();
    if (!isWebAddress(url)) {
        Log::warn("browser: refused to open \"" + url + "\", not an http(s) address");
        return false;
    }
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    // Cleared so that a spawner failing without an errno does not report a stale one.
    errno = 0;
    const pid_t pid = spawn_(argv);
    if (pid <= 0) {
        const int err = errno;
        Log::warn("browser: cannot start xdg-open for \"" + url + "\": " + (err ? std::strerror(err) : "spawn failed"));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void DesktopBrowser::reap() {
    // A pid that waitpid does not know (ECHILD) is dropped as well.
    std::erase_if(children_, [](pid_t pid) {
        pid_t r;
        do r = waitpid(pid, nullptr, WNOHANG);
        while (r < 0 && errno == EINTR);
        // Zero means still running, so only those pids stay.
        return r != 0;
    });
}

}  // namespace rt
