// The news pictures the server hands out: DIR/pictures/<name>.png. Clients cache a picture by
// its address, so a stored picture never changes under the same name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zr::server {

class PictureFiles {
public:
    explicit PictureFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // The PNG bytes of a picture by name ([A-Za-z0-9_]+), or none.
    std::optional<std::string> Read(std::string_view name) const;

    // Copies a PNG file in under its own file name's stem and returns that name. Refuses a file
    // that is not a PNG, a stem that is not a safe name, and a different picture already stored
    // under the same name (clients that cached the old one would never see the new one).
    std::optional<std::string> Import(const std::filesystem::path& source, std::string& error) const;
    // Stores PNG bytes under `name` with the same rules as Import.
    bool Store(std::string_view name, std::string_view png, std::string& error) const;
    void Remove(std::string_view name) const;

    static bool LooksLikePng(std::string_view bytes);
    std::filesystem::path PathOf(std::string_view name) const {
        return _folder / (std::string(name) + ".png");
    }

private:
    std::filesystem::path _folder;
};

}  // namespace zr::server
