// zrserver in a child process on a free loopback port with the sample data, its configuration
// pointed at this very server; stopped when the object goes. For whole-run tests.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace zr::test {

class ServerProcess {
public:
    // `server` is the zrserver executable; `data` its (new) data folder.
    ServerProcess(const std::string& server, const std::filesystem::path& data);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return _port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    std::string log() const;

private:
    pid_t _pid = -1;
    int _port = 0;
    FILE* _stream = nullptr;
    std::filesystem::path _log;
};

// Everything a shell command prints (standard error too).
std::string RunCommand(const std::string& command);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace zr::test
