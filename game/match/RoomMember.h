// One participant of a match (the player or a bot): who it is, which side it is on, whether it
// is alive, and the objects others look at: its root and the point they aim at. Shared between
// the room members controller and whoever spawned the participant.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/match/Team.h"

namespace zr {

struct RoomMember {
    RoomMember(std::string name, zr::Team team, int id, bool isBot, bool isPlayerAlly)
        : Name(std::move(name)), Team(team), Id(id), IsBot(isBot), IsPlayerAlly(isPlayerAlly) {}

    // The participant's root object, set at each spawn.
    Handle<GameObject> Transform;
    // Where others aim at it: a bot's aim point, the player's root.
    Handle<GameObject> AimTarget;
    std::string Name;
    zr::Team Team = zr::Team::None;
    int Id = 0;  // unique in the match: the player's view id, bots from 1
    bool IsAlive = true;
    bool IsBot = false;
    bool IsPlayerAlly = false;  // the player and the bots of the player's side

    // Takes the objects of a new life; the member is alive again.
    void UpdateAfterSpawn(GameObject* transform, GameObject* aimTarget) {
        Transform = transform;
        AimTarget = aimTarget;
        IsAlive = true;
    }
};

}  // namespace zr
