/*
 * Prepares sample data, forks the server and learns its port from the first line it prints. That
 * port is then written into the sample configuration. Standard output travels through a pipe and
 * standard error goes to a log file in the data folder.
 */
#include "tests/support/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace zr::test {

std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
    return output;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ServerProcess::ServerProcess(const std::string& server, const std::filesystem::path& data) {
    RunCommand(server + " init-sample --data " + data.string() + " --assets " + ZR_TEST_ASSETS_DIR);
    int out[2];
    if (pipe(out) != 0) return;
    _log = data / "server.log";
    _pid = fork();
    if (_pid == 0) {
        dup2(out[1], 1);
        int err = open(_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, 2);
        close(out[0]);
        execl(server.c_str(), server.c_str(), "--data", data.c_str(), "--port", "0", nullptr);
        _exit(127);
    }
    // With the parent's copy of the write end closed, the read below meets end of file if the
    // child exits without printing.
    close(out[1]);
    FILE* stream = fdopen(out[0], "r");
    char line[256] = {};
    if (stream && std::fgets(line, sizeof line, stream)) {
        std::string text(line);
        auto colon = text.rfind(':');
        // The port follows the last colon, so a line ending in ":41234" gives 41234.
        if (text.rfind("listening on", 0) == 0 && colon != std::string::npos) _port = std::stoi(text.substr(colon + 1));
    }
    // Kept open for the server's lifetime, since writing to a pipe with no reader would raise
    // SIGPIPE in the child.
    _stream = stream;
    // The sample configuration points at the default port; point it at this one.
    auto config = data / "config" / "Config_VX7_GooglePlay.json";
    std::string text = ReadFile(config);
    // 14 is the length of the address and port being replaced.
    for (auto at = text.find("127.0.0.1:8787"); at != std::string::npos; at = text.find("127.0.0.1:8787"))
        text.replace(at, 14, "127.0.0.1:" + std::to_string(_port));
    std::ofstream(config) << text;
}

ServerProcess::~ServerProcess() {
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        // Waiting reaps the child, so none is left as a zombie.
        waitpid(_pid, nullptr, 0);
    }
    if (_stream) std::fclose(_stream);
}

std::string ServerProcess::log() const { return ReadFile(_log); }

}  // namespace zr::test
