#include "apps/zrgame/BotLook.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/bots/BotController.h"
#include "game/match/zr_GameData.h"
#include "game/weapons/damage/zr_AIHitBox.h"

namespace zr {
namespace {

// Clothing a little darker than the pure team colour, so the light still models the body.
constexpr float kClothShade = 0.85f;

glm::vec4 SideColour(const BotController& bot) {
    const zr_GameData& data = *zr_GameData::Instance();
    const bool ally = bot.RoomMember && bot.RoomMember->IsPlayerAlly;
    return ally ? data.Team1Color : data.Team2Color;
}

bool OnHead(const MeshRenderer& renderer) {
    const zr_AIHitBox* box = renderer.gameObject().GetComponentInParent<zr_AIHitBox>();
    return box && box->isHead;
}

}  // namespace

void BotLook::Update(const Engine& engine) {
    _colours.clear();
    for (const BotController* bot : engine.FindObjectsOfType<BotController>()) {
        const glm::vec4 side = SideColour(*bot);
        for (const MeshRenderer* piece : bot->gameObject().GetComponentsInChildren<MeshRenderer>()) {
            if (piece->material().name != "Character" || OnHead(*piece)) continue;
            _colours[piece] = glm::vec4(glm::vec3(side) * kClothShade, piece->color().a);
        }
    }
}

const glm::vec4* BotLook::ColourOf(const MeshRenderer& renderer) const {
    auto it = _colours.find(&renderer);
    return it == _colours.end() ? nullptr : &it->second;
}

std::vector<BotLook::InView> BotLook::Bots(const Engine& engine, const Camera& camera) {
    std::vector<InView> bots;
    const glm::vec2 picture(static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight()));
    const glm::vec3 eye = camera.transform().position();
    const int walls = LayerMask::GetMask({"Default", "Ground"});
    for (const BotController* bot : engine.FindObjectsOfType<BotController>()) {
        if (bot->RoomMember && !bot->RoomMember->IsAlive) continue;
        Bounds body;
        bool any = false;
        for (const MeshRenderer* piece : bot->gameObject().GetComponentsInChildren<MeshRenderer>()) {
            if (!piece->isVisible()) continue;
            if (any) body.Encapsulate(piece->bounds());
            else body = piece->bounds();
            any = true;
        }
        ScreenRect screen;
        if (!any || !camera.TryProjectBounds(body, screen)) continue;
        // Screen rectangles run from the bottom-left; pictures from the top-left.
        const ScreenRect flipped = screen.FlippedY(picture.y);
        const glm::vec2 lo = glm::clamp(flipped.min(), glm::vec2(0.0f), picture);
        const glm::vec2 hi = glm::clamp(flipped.max(), glm::vec2(0.0f), picture);
        if (hi.x - lo.x < 1 || hi.y - lo.y < 1) continue;
        const GameObject* aim = bot->AimTarget.Get();
        const glm::vec3 target = aim ? aim->transform().position() : body.center;
        bots.push_back({bot->gameObject().name(), {lo, hi - lo}, SideColour(*bot) * kClothShade,
                        !Physics::Linecast(eye, target, walls)});
    }
    return bots;
}

}  // namespace zr
