// A folder on a file system of its own, a few kilobytes large, for tests of a full device and of
// a read-only data folder: a tmpfs mounted over a temporary folder (unmounted at the end). Only
// a process allowed to mount gets one; the others see available() false and skip.
#pragma once

#include <cstddef>
#include <filesystem>

#include "tests/support/TempDir.h"

namespace zr::test {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return _mounted; }
    const std::filesystem::path& path() const { return _folder.path(); }
    std::filesystem::path operator/(const std::string& name) const { return path() / name; }

    // Takes every free byte (a filler file), until Free gives them back.
    void Fill();
    void Free();
    // Remounts the file system read-only (true when it could), or writable again.
    bool SetReadOnly(bool readOnly);

private:
    TempDir _folder;
    std::size_t _kilobytes;
    bool _mounted = false;
};

}  // namespace zr::test
