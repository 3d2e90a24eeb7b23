// Where a fuzz target keeps the files of its fixture: the folder scripts/fuzz.sh makes for the run
// (and removes after it, also when a target crashed), else memory-backed /dev/shm when there is
// one (databases sync every write), else the temporary folder. `name` makes it the target's own.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zr::fuzz {

inline std::filesystem::path ScratchFolder(const std::string& name) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (const char* run = std::getenv("ZR_FUZZ_SCRATCH"); run && *run)
        base = run;
    else if (std::filesystem::is_directory("/dev/shm", ec))
        base = "/dev/shm";
    return base / ("zr-fuzz-" + name + "-" + std::to_string(getpid()));
}

}  // namespace zr::fuzz
