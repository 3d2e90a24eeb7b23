// A fingerprint of the game's data: SHA-256 over every data file under the assets folder
// (its path from there, its size and its bytes, in path order; the folder's notes, *.md, left
// out). A replay keeps it, since other weapon numbers or another map play another match.
#pragma once

#include <filesystem>
#include <string>

namespace zr {

class DataHash {
public:
    // Lower-case hex; computed once per folder and process. "" when the folder cannot be read.
    static const std::string& Of(const std::filesystem::path& assetsDir);
};

}  // namespace zr
