/*
 * Runs a shell command through popen, drains its merged output to end of file, then reads the exit
 * status from pclose.
 */
#include "tests/support/CommandRun.h"

#include <sys/wait.h>

#include <cstdio>

namespace zr::test {

CommandRun RunCommandToExit(const std::string& command) {
    CommandRun result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    // A command ended by a signal yields -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace zr::test
