/*
 * Keeps PNG pictures in one folder. Read, Import, Store and Remove each check the name before it
 * becomes a path in that folder, since PathOf itself does not. Import only reads the source file
 * and passes its bytes to Store, which does the writing: it checks the content, compares it with a
 * picture already there, and writes a new one under a temporary name first.
 */
#include "apps/zrserver/PictureFiles.h"

#include <stb_image.h>

#include <fstream>

#include "apps/zrserver/ConfigFiles.h"
#include "engine/core/Format.h"

namespace zr::server {

bool PictureFiles::LooksLikePng(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.starts_with(kSignature)) return false;
    // The header must also describe a picture stb can decode, as the game will.
    int width = 0, height = 0, channels = 0;
    return stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                 static_cast<int>(bytes.size()), &width, &height, &channels) == 1;
}

std::optional<std::string> PictureFiles::Read(std::string_view name) const {
    if (!IsSafeName(name)) return std::nullopt;
    std::string bytes;
    if (!ReadWholeFile(PathOf(name), bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> PictureFiles::Import(const std::filesystem::path& source,
                                                std::string& error) const {
    std::string name = source.stem().string();
    // The extension is compared exactly, so a file ending in ".PNG" is refused.
    if (source.extension() != ".png" || !IsSafeName(name)) {
        error =
            Format("picture file names must be letters, digits and _ ending in .png: {0}", source.string());
        return std::nullopt;
    }
    std::string bytes;
    if (!ReadWholeFile(source, bytes)) {
        error = Format("cannot read {0}", source.string());
        return std::nullopt;
    }
    if (!Store(name, bytes, error)) return std::nullopt;
    return name;
}

bool PictureFiles::Store(std::string_view name, std::string_view png, std::string& error) const {
    if (!IsSafeName(name)) {
        error = Format("not a picture name: {0}", name);
        return false;
    }
    if (!LooksLikePng(png)) {
        error = Format("{0}.png is not a PNG picture", name);
        return false;
    }
    // Storing the same bytes again succeeds without writing, so an import can be repeated; only
    // different bytes under a taken name are an error.
    if (auto existing = Read(name)) {
        if (*existing == png) return true;
        error = Format("a different picture named {0}.png is already stored; choose another name", name);
        return false;
    }
    std::error_code ec;
    // The result is not checked here, because without the folder the write below fails and reports
    // it.
    std::filesystem::create_directories(_folder, ec);
    // Write beside the target and rename, so the server never hands out half a file.
    auto target = PathOf(name);
    auto partial = target;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(png.data(), static_cast<std::streamsize>(png.size()));
        if (!out) {
            error = Format("cannot write {0}", partial.string());
            return false;
        }
    }
    std::filesystem::rename(partial, target, ec);
    if (ec) {
        error = Format("cannot write {0}: {1}", target.string(), ec.message());
        return false;
    }
    return true;
}

void PictureFiles::Remove(std::string_view name) const {
    if (!IsSafeName(name)) return;
    std::error_code ec;
    // With the error code overload a missing or locked file does not throw, and the caller is not
    // told.
    std::filesystem::remove(PathOf(name), ec);
}

}  // namespace zr::server
