/*
 * Mounts a size-limited tmpfs over a temporary folder, then fills, empties or remounts it on
 * request; the mount result kept by the constructor decides whether the destructor unmounts and
 * whether a remount is tried.
 */
#include "tests/support/SmallDisk.h"

#include <sys/mount.h>

#include <fstream>
#include <string>
#include <vector>

namespace zr::test {
namespace {

constexpr const char* kFiller = ".filler";

}  // namespace

SmallDisk::SmallDisk(std::size_t kilobytes) : _kilobytes(kilobytes) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    _mounted = !path().empty() && ::mount("zrtest", path().c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Runs before _folder is destroyed, so the mount is detached before the folder is removed;
    // MNT_DETACH works even while files there are open.
    if (_mounted) ::umount2(path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    std::ofstream filler(path() / kFiller, std::ios::binary | std::ios::app);
    const std::vector<char> block(4096, 'x');
    // Blocks first, then bytes: the file system refuses the write that does not fit.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
    // The refused block left the stream failed, and put would write nothing until that state is
    // cleared.
    filler.clear();
    while (filler.put('x') && filler.flush()) {
    }
}

void SmallDisk::Free() {
    // Taking the error code keeps a failed removal from throwing.
    std::error_code ec;
    std::filesystem::remove(path() / kFiller, ec);
}

bool SmallDisk::SetReadOnly(bool readOnly) {
    // Repeats the constructor's limit, so 64 gives "size=64k" again.
    const std::string options = "size=" + std::to_string(_kilobytes) + "k";
    return _mounted && ::mount("zrtest", path().c_str(), "tmpfs",
                               MS_REMOUNT | (readOnly ? static_cast<unsigned long>(MS_RDONLY) : 0UL),
                               options.c_str()) == 0;
}

}  // namespace zr::test
