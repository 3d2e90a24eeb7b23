// Whole start-ups of the headless game against a running backend server, and against none.
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ServerProcess.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

// Counts overlapping matches too, as each search resumes one character after the last hit: "aa"
// occurs twice in "aaa".
int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

using test::ReadFile;
using test::RunCommand;

// zrserver on a free port with the sample data.
class ServerProcess : public test::ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data) : test::ServerProcess(ZRSERVER_PATH, data) {}
};

// Binds a loopback socket with the port left at 0, so the system picks a free one, reads the
// number back and closes the socket. It never calls listen, so a connection to that port is
// normally refused at once.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    // The port is stored in network byte order; without the conversion, 8080 would read as 36895
    // on a little-endian machine.
    return ntohs(address.sin_port);
}

// Runs the game twice against one server. Both runs must show the news window exactly once, but
// only one picture request may reach the server.
TEST(StartupAgainstServer, LoadsConfigurationAndNewsAndCachesThePicture) {
    test::TempDir dir;
    ServerProcess server(dir / "server");
    ASSERT_GT(server.port(), 0) << server.log();
    // The profile folder is part of the command, so running the same string again starts with
    // whatever the first run stored there.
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
    // The log covers both runs: a count of 0 would mean the picture was never fetched, 2 that the
    // second run asked for it again.
    EXPECT_EQ(Count(server.log(), "GET /pictures/"), 1) << "the second start shows the cached picture\n" << server.log();
}

// Both the configuration step and the news step must report the missing configuration, and the
// main menu scene must load all the same.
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
