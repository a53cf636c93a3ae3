/*
 * Starts a child process with its stdout and stderr on two pipes and reads both in one poll loop
 * until each reaches its end, then collects the exit status. Reading them together keeps the child
 * from blocking on a full pipe. The deadline and the line callback can both kill the child, but
 * the loop still drains what it wrote.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace testing_support {

std::string gameExecutable() { return GAME_EXECUTABLE; }

ProcessResult runProcess(const std::vector<std::string>& argv, double timeoutSeconds,
                         const std::function<bool(const std::string&)>& onOutLine) {
    ProcessResult r;
    int out[2], err[2];
    // Close-on-exec keeps the pipes' own descriptors out of the child; the copies made below on 1
    // and 2 do not carry the flag and stay open.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return r;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent must give up its write ends, or the reads would never see the end of the output.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        // A failed start leaves the defaults, exit code -1 and signal 0, whereas a killed child
        // has its signal set.
        return r;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    std::string pendingLine;
    bool killed = false;
    // Sends the signal once, though the loop may ask for it on each round after the deadline. The
    // child is not reaped until the loop is over, so its pid cannot have passed to another
    // process.
    auto kill9 = [&] {
        if (!killed) kill(pid, SIGKILL);
        killed = true;
    };
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            r.timedOut = true;
            kill9();
        }
        // The floor of 10 ms keeps the timeout from going negative after the deadline, which would
        // make poll wait without limit.
        if (poll(fds, 2, static_cast<int>(std::max<long>(left.count(), 10))) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[65536];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n <= 0) {
                close(fds[i].fd);
                // Poll ignores negative descriptors, so the other pipe can go on alone.
                fds[i].fd = -1;
                --open;
                continue;
            }
            (i == 0 ? r.out : r.err).append(buf, static_cast<std::size_t>(n));
            if (i != 0 || !onOutLine || killed) continue;
            pendingLine.append(buf, static_cast<std::size_t>(n));
            // A read can end in the middle of a line: after "ab\ncd" the callback gets ab, and cd
            // waits for more.
            for (std::size_t nl; (nl = pendingLine.find('\n')) != std::string::npos;) {
                const std::string line = pendingLine.substr(0, nl);
                pendingLine.erase(0, nl + 1);
                if (!onOutLine(line)) {
                    kill9();
                    break;
                }
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

}  // namespace testing_support
