// Runs commands as child processes, at most a given number at once, each with its standard
// output and error going to a file of its own, and tells the caller as each one ends.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zr {

class ProcessPool {
public:
    struct Command {
        std::vector<std::string> args;  // the program first
        std::filesystem::path output;   // standard output and error
    };
    // `index` into the commands given to Run; `exitCode` 0 for success, -1 when the process
    // could not be started or ended by a signal.
    using Done = std::function<void(std::size_t index, int exitCode, double seconds)>;

    explicit ProcessPool(int parallel) : _parallel(parallel > 0 ? parallel : 1) {}

    // Runs every command, `parallel` at a time, and returns once all have ended.
    void Run(const std::vector<Command>& commands, const Done& done) const;

    // The running program's own path, to start copies of it.
    static std::string SelfPath();

private:
    int _parallel;
};

}  // namespace zr
