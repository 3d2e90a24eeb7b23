/*
 * Narrows the list of enemies in three passes, by range, by view cone and by line of sight, then
 * makes the nearest one left the target and marks it visible. The passes run from cheapest to
 * dearest, so that linecasts are spent only on enemies that passed the other two. Init turns the
 * config into squared ranges and a half angle, and must follow Deserialize because it uses the
 * outside factor.
 */
#include "game/bots/behaviour/calculations/VisibleTargets.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/BotsManager.h"
#include "game/bots/behaviour/BotBehaviourConfig.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/match/RoomMembersController.h"

namespace zr {
namespace {

glm::vec3 RootOf(const RoomMember& member) {
    const GameObject* root = member.Transform.Get();
    return root ? root->transform().position() : glm::vec3(0.0f);
}

// Removes, walking from the end, every enemy `drop` says to.
template <class Pred>
void Filter(std::vector<RoomMember*>& enemies, Pred drop) {
    // Going backwards, an erase shifts only elements already tested, so none is skipped. The order
    // of those kept does not change.
    for (std::size_t i = enemies.size(); i-- > 0;)
        if (drop(*enemies[i])) enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace

void VisibleTargets::Init(BotsManager& botsManager, BotController& botController,
                          BotBehaviourController& behaviourController, BotTargetController& targetController,
                          const BotBehaviourConfig& behaviourConfig) {
    Calculation::Init(botsManager, botController, behaviourController, targetController, behaviourConfig);
    _sqrDistanceWithinAngle = behaviourConfig.LookRange * behaviourConfig.LookRange;
    // With a LookRange of 50 and the default factor 0.3, enemies outside the cone are noticed up
    // to 15 m: 225 against 2500 when squared.
    const float outside = behaviourConfig.LookRange * _outsideAngleRangeFactor;
    _sqrDistanceOutsideAngle = outside * outside;
    // LookAngle is the full width of the cone in degrees, and the test measures from its middle:
    // 90 gives 45 to each side.
    _halfAngle = behaviourConfig.LookAngle * 0.5f;
}

void VisibleTargets::UpdateInner() {
    RoomMembersController* members = _botsManager->RoomMembers();
    // Leaves TargetIsVisible as it was, unlike the case of no enemy in sight below.
    if (!members || !_botController->RoomMember) return;
    std::vector<RoomMember*> enemies = members->GetEnemies(_botController->RoomMember->Id);
    const Transform& self = _botController->transform();
    const glm::vec3 position = self.position();
    const glm::vec3 forward = self.forward();
    // Cosine falls as the angle grows, so a smaller dot product than this means a wider angle.
    const float cosHalfAngle = std::cos(glm::radians(_halfAngle));

    Filter(enemies, [&](const RoomMember& e) {
        return botmath::SqrDistance(RootOf(e), position) > _sqrDistanceWithinAngle;
    });
    if (!enemies.empty())
        Filter(enemies, [&](const RoomMember& e) {
            const glm::vec3 offset = RootOf(e) - position;
            const float sqrDistance = glm::dot(offset, offset);
            // Outside the cone when the angle to it exceeds the half angle: compared as cosines.
            const bool outside = glm::dot(botmath::SafeNormalize(offset), forward) < cosHalfAngle;
            // Both must hold to drop an enemy: one inside the cone has already passed the full
            // range, and one outside it may stay if close.
            return outside && sqrDistance > _sqrDistanceOutsideAngle;
        });
    if (!enemies.empty()) {
        // Sight starts at the view point if there is one, else at the bot's root, and runs to the
        // enemy's root. A hit on the way drops the enemy.
        const GameObject* eyes = _botController->ViewPoint.Get();
        const glm::vec3 from = eyes ? eyes->transform().position() : position;
        Filter(enemies, [&](const RoomMember& e) { return Physics::Linecast(from, RootOf(e), _layerMask); });
    }

    if (enemies.empty()) {
        // Only the flag is cleared. The target itself stays, so that ForgetTarget can count down
        // its time.
        _targetController->TargetIsVisible = false;
        return;
    }
    RoomMember* nearest = enemies.front();
    float best = botmath::SqrDistance(RootOf(*nearest), position);
    for (RoomMember* enemy : enemies) {
        const float d = botmath::SqrDistance(RootOf(*enemy), position);
        if (d < best) {
            best = d;
            nearest = enemy;
        }
    }
    // Runs even when a target exists, so a nearer visible enemy replaces the current one. The flag
    // is set afterwards and so ends up true whatever SetTarget does.
    _targetController->SetTarget(members->Find(nearest->Id));
    _targetController->TargetIsVisible = true;
}

void VisibleTargets::Deserialize(const FieldReader& in) {
    Calculation::Deserialize(in);
    LayerMask::Read(in, "_layerMask", _layerMask);
    in.Read("_outsideAngleRangeFactor", _outsideAngleRangeFactor);
}

}  // namespace zr
