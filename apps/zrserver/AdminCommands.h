// The administration side of zrserver: `news add|list|remove` and `init-sample`, working on the
// same data folder the server reads. Each command prints what it did to `out` and what went
// wrong to `err`, and returns the process exit code (0 done, 1 failed, 2 bad command line).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace zr::server {

class AdminCommands {
public:
    // `assetsDir`: where init-sample looks for the game's ServerData/Config_VX7_*.json.
    AdminCommands(std::ostream& out, std::ostream& err, std::filesystem::path assetsDir);
    // Uses the assets folder the server was built with.
    AdminCommands(std::ostream& out, std::ostream& err);

    // Whether `args` (without the program name) name an administration command.
    static bool Handles(const std::vector<std::string>& args);
    int Run(const std::vector<std::string>& args);

    static void PrintUsage(std::ostream& out);

private:
    int NewsAdd(const std::vector<std::string>& options);
    int NewsList(const std::vector<std::string>& options);
    int NewsRemove(const std::vector<std::string>& options);
    int InitSample(const std::vector<std::string>& options);
    int Fail(int code, const std::string& message);

    std::ostream& _out;
    std::ostream& _err;
    std::filesystem::path _assetsDir;
};

}  // namespace zr::server
