#include "apps/zrgame/BotLook.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/bots/BotController.h"
#include "game/gunplay/damage/zr_AIHitBox.h"
#include "game/match/zr_GameData.h"

namespace zr {
namespace {

// Clothing a little darker than the pure team colour, so the light still models the body.
constexpr float kClothShade = 0.85f;
// The generator's bodies: "Meshes/Characters/Bot_<variant>".
constexpr const char* kBodies = "Meshes/Characters/Bot_";
constexpr int kVariants = 5;

int Variant(const BotController& bot) {
    const std::string& name = bot.RoomMember ? bot.RoomMember->Name : bot.gameObject().name();
    return static_cast<int>(std::hash<std::string>{}(name) % kVariants);
}

glm::vec3 ClothColour(const BotController& bot) {
    const zr_GameData& data = *zr_GameData::Instance();
    const bool ally = bot.RoomMember && bot.RoomMember->IsPlayerAlly;
    return glm::vec3(ally ? data.Team1Color : data.Team2Color) * kClothShade;
}

bool OnHead(const MeshRenderer& renderer) {
    const zr_AIHitBox* box = renderer.gameObject().GetComponentInParent<zr_AIHitBox>();
    return box && box->isHead;
}

// Around the bot's posed bones, with room for the flesh on them and the top of the head (its
// gun left out, so the box has the body's shape); false when nothing of it is drawn.
bool BodyBounds(const BotController& bot, Bounds& body) {
    bool drawn = false;
    for (const MeshRenderer* piece : bot.gameObject().GetComponentsInChildren<MeshRenderer>())
        drawn |= piece->isVisible();
    if (!drawn) return false;
    bool any = false;
    std::vector<const Transform*> open{&bot.transform()};
    while (!open.empty()) {
        const Transform* at = open.back();
        open.pop_back();
        for (int i = 0; i < at->childCount(); ++i) {
            const Transform* child = at->GetChild(i);
            if (child->gameObject().name() == "WeaponHolder") continue;  // the body, not what it holds
            open.push_back(child);
            if (child->gameObject().GetComponent<Collider>() &&
                !child->gameObject().GetComponent<zr_AIHitBox>())
                continue;
            const bool head = child->gameObject().name() == "Head";
            const Bounds around(child->position() + glm::vec3(0, head ? 0.12f : 0.0f, 0),
                                glm::vec3(head ? 0.26f : 0.2f));
            if (any)
                body.Encapsulate(around);
            else
                body = around;
            any = true;
        }
    }
    return any;
}

// The part of the camera's picture `body` covers, in pixels from the top-left; empty when none.
UiRect PictureRect(const Camera& camera, const Bounds& body) {
    const glm::vec2 picture(static_cast<float>(camera.pixelWidth()),
                            static_cast<float>(camera.pixelHeight()));
    ScreenRect screen;
    if (!camera.TryProjectBounds(body, screen)) return {};
    // Screen rectangles run from the bottom-left; pictures from the top-left.
    const ScreenRect flipped = screen.FlippedY(picture.y);
    const glm::vec2 lo = glm::clamp(flipped.min(), glm::vec2(0.0f), picture);
    const glm::vec2 hi = glm::max(lo, glm::clamp(flipped.max(), glm::vec2(0.0f), picture));
    return {lo, hi - lo};
}

}  // namespace

void BotLook::Update(const Engine& engine) {
    _colours.clear();
    _meshes.clear();
    for (const BotController* bot : engine.FindObjectsOfType<BotController>()) {
        const glm::vec3 cloth = ClothColour(*bot);
        for (const MeshRenderer* piece : bot->gameObject().GetComponentsInChildren<MeshRenderer>()) {
            if (piece->material().name != "Character" || OnHead(*piece)) continue;
            _colours[piece] = glm::vec4(cloth, piece->color().a);
            if (piece->meshName().starts_with(kBodies))
                _meshes[piece] = kBodies + std::to_string(Variant(*bot));
        }
    }
}

const std::string* BotLook::MeshOf(const MeshRenderer& renderer) const {
    auto it = _meshes.find(&renderer);
    return it == _meshes.end() ? nullptr : &it->second;
}

const glm::vec4* BotLook::ColourOf(const MeshRenderer& renderer) const {
    auto it = _colours.find(&renderer);
    return it == _colours.end() ? nullptr : &it->second;
}

std::vector<MarkedObject> BotLook::Bots(const Engine& engine, const Camera& camera) {
    std::vector<MarkedObject> bots;
    const glm::vec3 eye = camera.transform().position();
    const int walls = LayerMask::GetMask({"Default", "Ground"});
    for (const BotController* bot : engine.FindObjectsOfType<BotController>()) {
        MarkedObject mark{bot->gameObject().name(), {}, glm::vec4(ClothColour(*bot), 1.0f)};
        mark.alive = !bot->RoomMember || bot->RoomMember->IsAlive;
        Bounds body;
        if (mark.alive && BodyBounds(*bot, body)) {
            mark.rect = PictureRect(camera, body);
            const GameObject* aim = bot->AimTarget.Get();
            const glm::vec3 target = aim ? aim->transform().position() : body.center;
            // A bot beside the eye projects to a rectangle that means little: its aim point must
            // lie in the picture.
            const glm::vec3 viewport = camera.WorldToViewportPoint(target);
            const bool inPicture = viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 &&
                                   viewport.y <= 1 && mark.rect.width() >= 1 && mark.rect.height() >= 1;
            mark.seen = inPicture && !Physics::Linecast(eye, target, walls);
            // The middle of the head, a hand above the bone it turns on.
            if (const Transform* head = bot->transform().Find("Hips/Spine/Chest/Neck/Head")) {
                const glm::vec3 at = camera.WorldToViewportPoint(head->position() + head->up() * 0.1f);
                if (at.z > 0)
                    mark.head = {at.x * static_cast<float>(camera.pixelWidth()),
                                 (1 - at.y) * static_cast<float>(camera.pixelHeight())};
            }
        }
        bots.push_back(std::move(mark));
    }
    return bots;
}

}  // namespace zr
