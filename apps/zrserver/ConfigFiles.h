// The configuration files the game downloads at start-up: DIR/config/Config_VX7_<Store>.json.
// Files are read at every request, so an edited file is served at once. A file that does not
// parse is never served: a client that gets no file starts with its built-in configuration,
// while one that gets a broken file stops its start-up.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zr::server {

class ConfigFiles {
public:
    enum class Status { Found, NotFound, BadName, Broken };

    struct Result {
        Status status = Status::NotFound;
        std::string text;  // the file as written, when found
    };

    explicit ConfigFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // The file for a store's name ("GooglePlay"). Names are [A-Za-z0-9_]+ so that no request
    // can reach outside the folder.
    Result Read(std::string_view storeName) const;

    static std::string FileName(std::string_view storeName) {
        return "Config_VX7_" + std::string(storeName) + ".json";
    }
    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

// True for a non-empty name of ASCII letters, digits and underscores, at most 64 of them.
bool IsSafeName(std::string_view name);

// The whole file, or false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& out);

}  // namespace zr::server
