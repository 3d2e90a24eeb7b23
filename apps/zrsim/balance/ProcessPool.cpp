/*
 * Keeps up to a fixed number of child processes going and reports each one as it ends. Run fills
 * the free places through Start, then blocks until a child exits, matches its pid to the command's
 * index and start time, and calls back before filling the place again.
 */
#include "apps/zrsim/balance/ProcessPool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>

extern char** environ;

namespace zr {
namespace {

using WallClock = std::chrono::steady_clock;

// Starts `command` with its output in its file; -1 when it cannot be started.
pid_t Start(const ProcessPool::Command& command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, command.output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    // The pointers borrow the strings of `command.args`, which must stay unchanged until
    // posix_spawn returns; the list has to end in a null pointer.
    for (const std::string& arg : command.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

}  // namespace

std::string ProcessPool::SelfPath() {
    char path[4096];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string("zrsim");
}

void ProcessPool::Run(const std::vector<Command>& commands, const Done& done) const {
    std::map<pid_t, std::pair<std::size_t, WallClock::time_point>> running;
    std::size_t next = 0;
    while (next < commands.size() || !running.empty()) {
        while (next < commands.size() && static_cast<int>(running.size()) < _parallel) {
            const pid_t pid = Start(commands[next]);
            if (pid < 0)
                done(next, -1, 0);
            else
                running[pid] = {next, WallClock::now()};
            ++next;
        }
        // Reached with nothing running only when the last commands all failed to start; the outer
        // loop then ends.
        if (running.empty()) continue;
        int status = 0;
        // Waits for any child of this process, so an interrupted wait or a pid that Run did not
        // start finds no entry below and the loop goes round again.
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0 && errno != EINTR) break;  // no children left to wait for
        const auto found = running.find(pid);
        if (found == running.end()) continue;
        const auto [index, started] = found->second;
        running.erase(found);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        done(index, code, std::chrono::duration<double>(WallClock::now() - started).count());
    }
}

}  // namespace zr
