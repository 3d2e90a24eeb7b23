// Runs a command line to its end for whole-run tests: its exit code and everything it wrote to
// standard output and standard error, in order.
#pragma once

#include <string>

namespace zr::test {

struct CommandRun {
    int exitCode = -1;  // -1 when it could not be run or did not exit
    std::string output;
};

CommandRun RunCommandToExit(const std::string& command);

}  // namespace zr::test
