/*
 * Ties each match display component to the name by which the registry knows it.
 */
#include "game/match/hud/HudTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/match/hud/KillCameraPanel.h"
#include "game/match/hud/MiniMap.h"
#include "game/match/hud/MiniMapIcon.h"
#include "game/match/hud/MiniMapWorldObject.h"
#include "game/match/hud/WorldMapData.h"
#include "game/match/hud/zr_LocalKillUI.h"

namespace zr {

// The strings are the keys that prefabs and scenes use, so renaming a class must leave its string
// alone, or data that uses the old name no longer finds the type.
void RegisterHudTypes() {
    ComponentRegistry::Register<WorldMapData>("WorldMapData");
    ComponentRegistry::Register<MiniMap>("MiniMap");
    ComponentRegistry::Register<MiniMapWorldObject>("MiniMapWorldObject");
    ComponentRegistry::Register<MiniMapIcon>("MiniMapIcon");
    ComponentRegistry::Register<zr_LocalKillUI>("zr_LocalKillUI");
    ComponentRegistry::Register<KillCameraPanel>("KillCameraPanel");
}

}  // namespace zr
