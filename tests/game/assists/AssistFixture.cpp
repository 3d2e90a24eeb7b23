/*
 * Builds the scene the aim-assist tests run in. SetUp publishes the game data and starts a member
 * list holding the player; MakePlayer hangs the camera and gun manager under the player; MakeBot
 * assembles a bot and enters it in that same list. SetUp has to run first because MakeBot writes
 * through members, and LookAt needs MakePlayer first because camera is null until then.
 */
#include "tests/game/assists/AssistFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/GameTypes.h"
#include "game/bots/TargetableObject.h"
#include "game/gunplay/gun/zr_GunManager.h"

namespace zr::test {

void AssistFixture::SetUp() {
    EngineTest::SetUp();
    RegisterGameTypes();
    zr_GameData::SetInstance(data);
    members = std::make_unique<RoomMembersController>(nullptr, nullptr, GameMode::TDM);
    members->TryAdd(std::make_shared<RoomMember>("Player", Team::Team1, kPlayerId, false, true));
}

void AssistFixture::MakePlayer(int weaponId) {
    player = GameObject::Create("Player");
    player->SetLayer(Layers::Player);
    GameObject* eyes = GameObject::Create("Eyes", &player->transform());
    eyes->transform().SetLocalPosition({0, 1.6f, 0});
    eyes->SetTag("MainCamera");
    camera = eyes->AddComponent<Camera>();
    camera->SetPixelSize(1280, 720);
    // Has to precede AddComponent below, since it names the loadout for the next gun manager.
    zr_GunManager::SetNextLoadout({weaponId});
    guns = GameObject::Create("Weapons", &eyes->transform())->AddComponent<zr_GunManager>();
    Tick(2);
}

BotController& AssistFixture::MakeBot(int id, const glm::vec3& feet, bool ally) {
    GameObject* root = GameObject::Create("Bot_" + std::to_string(id));
    root->transform().SetPosition(feet);
    auto* bot = root->AddComponent<BotController>();
    // An ally joins Team1 with the player, any other bot Team2. The member is needed by Init,
    // TryAdd and UpdateAfterSpawn further down.
    bot->RoomMember = std::make_shared<RoomMember>(root->name(), ally ? Team::Team1 : Team::Team2, id, true, ally);
    auto child = [&](const char* name, float height) {
        GameObject* object = GameObject::Create(name, &root->transform());
        object->transform().SetLocalPosition({0, height, 0});
        return object;
    };
    bot->AimTarget = child("AimTarget", 1.3f);
    // The zones: triggers on the layer the aim's rays see.
    GameObject* bodyOrigin = child("BodyOrigin", 0.9f);
    auto* bodyZone = bodyOrigin->AddComponent<CapsuleCollider>();
    bodyZone->SetRadius(0.4f);
    bodyZone->SetHeight(1.8f);
    bodyZone->SetIsTrigger(true);
    GameObject* headOrigin = child("HeadOrigin", 1.7f);
    auto* headZone = headOrigin->AddComponent<SphereCollider>();
    // Centred 1.7 m up, the sphere covers 1.55 to 1.85 m above the feet.
    headZone->SetRadius(0.15f);
    headZone->SetIsTrigger(true);
    // The hit box shots strike.
    GameObject* spine = child("Spine", 1.2f);
    spine->SetLayer(Layers::HitBox);
    spine->SetTag("AI");
    // Centred 1.2 m up, the box spans 0.9 to 1.5 m, so a look at height 1.2 meets its middle.
    spine->AddComponent<BoxCollider>()->SetSize({0.4f, 0.6f, 0.3f});
    auto* targetable = root->AddComponent<TargetableObject>();
    targetable->SetZones(bodyOrigin, bodyZone, headOrigin, headZone);
    targetable->Init(*bot);
    members->TryAdd(bot->RoomMember);
    bot->RoomMember->UpdateAfterSpawn(root, bot->AimTarget.Get());
    return *bot;
}

void AssistFixture::MoveBot(BotController& bot, const glm::vec3& feet) { bot.transform().SetPosition(feet); }

void AssistFixture::LookAt(const glm::vec3& point) { camera->transform().LookAt(point); }

}  // namespace zr::test
