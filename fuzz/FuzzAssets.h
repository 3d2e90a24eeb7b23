// The game's data folder for the fuzz targets whose readers check against the catalogue or the
// game data (weapon ids, the daily tasks): the repository's assets/, found from this file.
#pragma once

#include <filesystem>

#include "engine/assets/Resources.h"

namespace zr::fuzz {

inline void UseGameAssets() {
    Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
}

}  // namespace zr::fuzz
