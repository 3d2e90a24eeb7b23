// The kit's record of one participant in its game manager: the object that stands for it, where
// others aim, its name and team, whether it is the real player and whether it is alive. Bullets
// and the kill feed find participants through these records (by name).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/match/Team.h"

namespace zr {

struct ZOLTPlayer {
    Handle<GameObject> Actor;
    Handle<GameObject> AimPosition;
    int ActorView = 0;  // network view id; 0 offline for bots
    std::string Name;
    zr::Team Team = zr::Team::None;
    bool isRealPlayer = true;
    bool isAlive = true;
};

}  // namespace zr
