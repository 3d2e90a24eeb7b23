// Whole start-ups of the headless game against a running backend server, and against none.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace zr {
namespace {

std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
    return output;
}

int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// zrserver on a free port with the sample data; its configuration names this very server.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data) {
        RunCommand(std::string(ZRSERVER_PATH) + " init-sample --data " + data.string() + " --assets " + ZR_TEST_ASSETS_DIR);
        int out[2];
        if (pipe(out) != 0) return;
        _log = data / "server.log";
        _pid = fork();
        if (_pid == 0) {
            dup2(out[1], 1);
            int err = open(_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, 2);
            close(out[0]);
            execl(ZRSERVER_PATH, ZRSERVER_PATH, "--data", data.c_str(), "--port", "0", nullptr);
            _exit(127);
        }
        close(out[1]);
        FILE* stream = fdopen(out[0], "r");
        char line[256] = {};
        if (stream && std::fgets(line, sizeof line, stream)) {
            std::string text(line);
            auto colon = text.rfind(':');
            if (text.rfind("listening on", 0) == 0 && colon != std::string::npos) _port = std::stoi(text.substr(colon + 1));
        }
        _stream = stream;
        // The sample configuration points at the default port; point it at this one.
        auto config = data / "config" / "Config_VX7_GooglePlay.json";
        std::string text = ReadFile(config);
        for (auto at = text.find("127.0.0.1:8787"); at != std::string::npos; at = text.find("127.0.0.1:8787"))
            text.replace(at, 14, "127.0.0.1:" + std::to_string(_port));
        std::ofstream(config) << text;
    }
    ~ServerProcess() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
        if (_stream) std::fclose(_stream);
    }
    int port() const { return _port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    std::string log() const { return ReadFile(_log); }

private:
    pid_t _pid = -1;
    int _port = 0;
    FILE* _stream = nullptr;
    std::filesystem::path _log;
};

int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

TEST(StartupAgainstServer, LoadsConfigurationAndNewsAndCachesThePicture) {
    test::TempDir dir;
    ServerProcess server(dir / "server");
    ASSERT_GT(server.port(), 0) << server.log();
    std::string zrsim = std::string(ZRSIM_PATH) + " --data-dir " + (dir / "profile").string() + " --config-root " +
                        server.url() + " --linger 2";

    std::string first = RunCommand(zrsim);
    EXPECT_NE(first.find("WebHost in DAL changed on " + server.url()), std::string::npos) << first;
    EXPECT_EQ(first.find("Config is not loaded"), std::string::npos) << first;
    EXPECT_EQ(Count(first, "[NewsWindow::OnShow] "), 1) << first;
    EXPECT_EQ(first.find("Shown without its picture"), std::string::npos) << first;
    EXPECT_NE(first.find("main menu reached"), std::string::npos);

    std::string second = RunCommand(zrsim);
    EXPECT_EQ(Count(second, "[NewsWindow::OnShow] "), 1) << second;
    EXPECT_EQ(Count(server.log(), "GET /pictures/"), 1) << "the second start shows the cached picture\n" << server.log();
}

TEST(StartupAgainstServer, WithoutAServerTheMenuStillLoads) {
    test::TempDir dir;
    std::string output = RunCommand(std::string(ZRSIM_PATH) + " --data-dir " + dir.path().string() +
                             " --config-root http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    EXPECT_NE(output.find("[ConfigWebInitStep::Act] Config is not loaded"), std::string::npos) << output;
    EXPECT_NE(output.find("[NewsLoadStep::Act] Config is not loaded"), std::string::npos) << output;
    EXPECT_NE(output.find("Scene \"MainMenu\" loaded"), std::string::npos) << output;
}

}  // namespace
}  // namespace zr
