/*
 * Ties the component classes of the match displays to the strings by which data refers to them.
 * Each string is a literal separate from the class name, so a class can be renamed in code without
 * touching prefabs or scenes as long as its literal stays the same.
 */
#include "game/hud/HudTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/hud/GrenadeCountDisplay.h"
#include "game/hud/KillCameraPanel.h"
#include "game/hud/KillFeedDisplay.h"
#include "game/hud/MatchNotices.h"
#include "game/hud/MatchOptionsPanel.h"
#include "game/hud/MiniMap.h"
#include "game/hud/MiniMapIcon.h"
#include "game/hud/MiniMapWorldObject.h"
#include "game/hud/MissionObjectiveDisplay.h"
#include "game/hud/ScoreDisplay.h"
#include "game/hud/WorldMapData.h"
#include "game/hud/zr_LocalKillUI.h"

namespace zr {

// A new display needs both its header above and a line here before data can name it. The template
// argument picks the class that the string stands for, so the two must be kept in step.
void RegisterHudTypes() {
    ComponentRegistry::Register<WorldMapData>("WorldMapData");
    ComponentRegistry::Register<MiniMap>("MiniMap");
    ComponentRegistry::Register<MiniMapWorldObject>("MiniMapWorldObject");
    ComponentRegistry::Register<MiniMapIcon>("MiniMapIcon");
    ComponentRegistry::Register<zr_LocalKillUI>("zr_LocalKillUI");
    ComponentRegistry::Register<KillCameraPanel>("KillCameraPanel");
    ComponentRegistry::Register<MatchOptionsPanel>("MatchOptionsPanel");
    ComponentRegistry::Register<KillFeedDisplay>("KillFeedDisplay");
    ComponentRegistry::Register<ScoreDisplay>("ScoreDisplay");
    ComponentRegistry::Register<GrenadeCountDisplay>("GrenadeCountDisplay");
    ComponentRegistry::Register<MatchNotices>("MatchNotices");
    ComponentRegistry::Register<MissionObjectiveDisplay>("MissionObjectiveDisplay");
}

}  // namespace zr
