/*
 * Finds cover by sampling rings of points round the bot and casting a line from the target's eyes
 * to each. Start and UpdateInner both go through Hide, which does nothing while the bot's own
 * position is unseen; otherwise FindCover supplies a spot and the navigation agent is sent there.
 * Without a target IsSeen answers true for every spot, so FindCover returns nothing and no
 * destination is set.
 */
#include "game/bots/behaviour/actions/TakeCover.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/bots/BotController.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/bots/behaviour/NavPoints.h"

namespace zr {

void TakeCover::Start() {
    BotAction::Start();
    Hide();
}

void TakeCover::UpdateInner() {
    BotAction::UpdateInner();
    NavAgent* agent = _botController->NavigationAgent.Get();
    // Still running to an unseen spot: keep going.
    if (agent && agent->hasPath() && !IsSeen(agent->destination())) return;
    Hide();
}

void TakeCover::Hide() {
    NavAgent* agent = _botController->NavigationAgent.Get();
    if (!agent || !IsSeen(_botController->transform().position())) return;
    if (auto spot = FindCover()) {
        // Other actions, Search among them, set their own distance on this agent; stopping short
        // of the spot could leave the bot in view.
        agent->stoppingDistance = 0;
        agent->SetDestination(*spot);
    }
}

bool TakeCover::IsSeen(const glm::vec3& spot) const {
    const RoomMember* target = _targetController->TargetExists ? _targetController->Target.get() : nullptr;
    const GameObject* root = target ? target->Transform.Get() : nullptr;
    if (!root) return true;
    const glm::vec3 eyes = root->transform().position() + glm::vec3(0, EyeHeight, 0);
    return !Physics::Linecast(eyes, spot + glm::vec3(0, ChestHeight, 0), _layerMask);
}

std::optional<glm::vec3> TakeCover::FindCover() const {
    const glm::vec3 self = _botController->transform().position();
    // Counts of zero or less become 1, which keeps both divisions below valid.
    const int rings = _rings > 0 ? _rings : 1;
    const int points = _pointsPerRing > 0 ? _pointsPerRing : 1;
    // The step is the ring spacing and also the reach for snapping a candidate to the mesh: 10
    // metres and 3 rings give rings at about 3.3, 6.7 and 10 metres.
    const float step = _searchRadius / static_cast<float>(rings);
    for (int ring = 1; ring <= rings; ++ring) {
        const float radius = step * static_cast<float>(ring);
        // Every other ring is turned half a step, so the rays fan out between the last ones.
        const float offset = ring % 2 == 0 ? 0.5f : 0.0f;
        std::optional<glm::vec3> best;
        float bestDistance = 0;
        for (int i = 0; i < points; ++i) {
            // With 12 points the rays are 30 degrees apart, so ring 2 starts at 15 degrees.
            const float angle =
                glm::two_pi<float>() * (static_cast<float>(i) + offset) / static_cast<float>(points);
            const glm::vec3 candidate = self + radius * glm::vec3(std::sin(angle), 0, std::cos(angle));
            const auto spot = navpoints::Nearest(candidate, step);
            if (!spot || IsSeen(*spot)) continue;
            const glm::vec3 d = *spot - self;
            // Distance is measured after snapping and ignores height.
            const float distance = d.x * d.x + d.z * d.z;
            if (!best || distance < bestDistance) {
                best = spot;
                bestDistance = distance;
            }
        }
        // The first ring with a hidden spot ends the search, which spares the linecasts of the
        // wider rings.
        if (best) return best;
    }
    return std::nullopt;
}

void TakeCover::Deserialize(const FieldReader& in) {
    BotAction::Deserialize(in);
    in.Read("_searchRadius", _searchRadius);
    in.Read("_rings", _rings);
    in.Read("_pointsPerRing", _pointsPerRing);
    LayerMask::Read(in, "_layerMask", _layerMask);
}

}  // namespace zr
