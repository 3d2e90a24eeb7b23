/*
 * Looks a map up by index and asks Resources for its scene by path; an index outside AllScenes
 * counts as not available.
 */
#include "game/menus/MapAvailability.h"

#include "engine/assets/Resources.h"
#include "game/match/zr_GameData.h"

namespace zr {

bool MapAvailability::IsMapAvailable(int mapIndex) {
    const auto& scenes = zr_GameData::Instance()->AllScenes;
    if (mapIndex < 0 || mapIndex >= static_cast<int>(scenes.size())) return false;
    return Resources::Locate("Scenes/" + scenes[static_cast<std::size_t>(mapIndex)].RealSceneName).has_value();
}

}  // namespace zr
