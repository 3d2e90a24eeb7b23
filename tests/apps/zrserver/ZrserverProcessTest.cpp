/*
 * Launches the server binary as a real child process, with its standard output on a pipe, and
 * checks what its caller can observe: the first line printed, an HTTP answer and the exit status.
 * Spawn fills pid and out, FirstLine reads from out, and a test that has reaped its child sets pid
 * back to -1 so that TearDown leaves it alone.
 */
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/apps/zrserver/ServerFixture.h"

extern char** environ;

namespace zr::server::test {
namespace {

class ZrserverProcessTest : public ServerFixture {
protected:
    pid_t pid = -1;
    int out = -1;

    // Kills a child that a failed assertion left running, and reaps it so no zombie remains,
    // before the base fixture cleans up.
    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) close(out);
        ServerFixture::TearDown();
    }

    void Spawn(std::vector<std::string> args) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        // The program path becomes argv[0]. It goes in before any pointer is taken, since
        // inserting can move the strings.
        args.insert(args.begin(), ZRSERVER_PATH);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&pid, ZRSERVER_PATH, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's write end closed, the child's exit brings end of file, so FirstLine
        // returns at once instead of waiting for the timeout.
        close(pipeFds[1]);
        out = pipeFds[0];
    }

    // The first line the server prints, waiting at most a few seconds.
    std::string FirstLine() {
        std::string line;
        char c = 0;
        pollfd fd{out, POLLIN, 0};
        while (poll(&fd, 1, 10000) > 0 && read(out, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
};

TEST_F(ZrserverProcessTest, PrintsItsLoopbackPortFirstAndStopsCleanlyOnTerm) {
    WriteFile(data() / "config" / "Config_VX7_GooglePlay.json", R"({"MinVersion": "2.0.0"})");
    Spawn({"--port", "0", "--data", data().string()});
    std::string line = FirstLine();
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    int port = std::stoi(line.substr(prefix.size()));

    httplib::Client http("127.0.0.1", port);
    auto res = http.Get("/Config_VX7_GooglePlay.json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, R"({"MinVersion": "2.0.0"})");

    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Already reaped: the system may give this number to another process, which TearDown must not
    // kill.
    pid = -1;
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ZrserverProcessTest, RefusesToStartWhereItCannotServe) {
    StartServer();  // holds a port
    const std::string busyPort = std::to_string(server->port());
    // Each case has one obstacle: a folder that was never made with a free port, then the existing
    // data folder with a port in use.
    for (const auto& args : {std::vector<std::string>{"--port", "0", "--data", (dir / "nowhere").string()},
                             std::vector<std::string>{"--port", busyPort, "--data", data().string()}}) {
        SCOPED_TRACE(args[1]);
        Spawn(args);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        pid = -1;
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(FirstLine(), "") << "never says it is listening";
        close(out);
        // The next round's Spawn overwrites out, so this pipe is closed here, and -1 keeps
        // TearDown from closing it again.
        out = -1;
    }
}

}  // namespace
}  // namespace zr::server::test
