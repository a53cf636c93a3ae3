#pragma once
// Runs the real executable as a child process, for tests of what a user or a script sees.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// The game's executable in this build.
std::string gameExecutable();

struct ProcessResult {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;
    bool timedOut = false;
    std::string out, err;
};

// Runs argv (argv[0] a path) to its end, or kills it after timeoutSeconds. When onOutLine is
// set it sees each stdout line as it arrives and may return false to have the child killed
// with SIGKILL at once.
ProcessResult runProcess(const std::vector<std::string>& argv, double timeoutSeconds = 120,
                         const std::function<bool(const std::string&)>& onOutLine = {});

}  // namespace testing_support
