// One hit handed to whatever was hit: by a bullet, an explosion, a fall or damage over time.
// Created per hit and owned by its receiver.
#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "game/weapons/WeaponEnums.h"

namespace zr {

struct ZOLTPlayer;

struct DamageData {
    float Damage = 0.0f;  // whole numbers in practice
    float HeadDamageCoef = 1.0f;
    std::string From;  // name of the damage giver
    DamageCause Cause = DamageCause::Player;
    glm::vec3 Direction{0.0f};  // where the damage came from: shooter or explosion centre
    bool isHeadShot = false;
    bool IsInArmor = false;           // armour absorbs it first
    int GunID = 0;                    // WeaponData::FallDamageID for falls
    std::optional<int> Actor;         // the sender's network actor; none offline
    ZOLTPlayer* ZOLTActor = nullptr;  // the giver's player record; the game manager owns it
    int ActorViewID = 0;
};

}  // namespace zr
