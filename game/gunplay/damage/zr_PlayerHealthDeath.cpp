// The death of a player: the local player's hand-over to the ragdoll, the kill camera, the kill
// report and the respawn; another copy's fall.
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/gunplay/damage/DeathRules.h"
#include "game/gunplay/damage/zr_BodyPartManager.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/gunplay/player/CharacterLoader.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/ZOLTPlayer.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/WeaponData.h"
#include "kit/camera/KillCamera.h"
#include "kit/room/OfflineRoom.h"

namespace zr {
namespace {

bool IsExplosive(int weaponId) {
    const WeaponData& weapons = WeaponData::Instance();
    // Checked before the type is asked for, so an id without a weapon record simply counts as not
    // explosive.
    if (!weapons.IsValidId(weaponId)) return false;
    const GunType type = weapons.GetType(weaponId);
    return type == GunType::Grenade || type == GunType::Launcher;
}

}  // namespace

// Collects everything known about the death in one report, then takes the local or the remote
// path. SyncDamage calls it once the health has run out.
void zr_PlayerHealthManager::Die(const std::string& killer, DamageCause cause, const glm::vec3& direction,
                                 bool isHeadShot, int weaponId) {
    // Set before anything is raised: SyncDamage refuses hits on the dead, so a listener that deals
    // damage can't cause a second death.
    dead = true;
    CancelRepetingDamage();
    DeathReport report;
    report.Killer = killer;
    // The root's name is the fallback; for the local player the name in the match record replaces
    // it.
    report.Victim = transform().root()->gameObject().name();
    if (isMine)
        if (zr_GameManager* manager = zr_GameManager::Instance(); manager && manager->LocalZOLTPlayer())
            report.Victim = manager->LocalZOLTPlayer()->Name;
    report.WeaponId = weaponId;
    report.HeadShot = isHeadShot;
    report.Cause = cause;
    report.Direction = direction;
    // A killer without a match record leaves KillerTeam at None.
    if (zr_GameManager* manager = zr_GameManager::Instance())
        if (const ZOLTPlayer* record = manager->GetZOLTPlayer(killer)) report.KillerTeam = record->Team;
    // Listeners run while the player's objects and body are still in place, before either path
    // below changes them.
    Died.Raise();
    if (isMine)
        DieLocal(report);
    else
        DieRemote(report);
}

// Order matters throughout: speed before the capsule goes off, body before the children are
// hidden, camera before the ragdoll, and the player's own removal last.
void zr_PlayerHealthManager::DieLocal(const DeathReport& report) {
    zr_GameManager* manager = zr_GameManager::Instance();
    if (manager) manager->LocalPlayerDied();
    // Read while the capsule is still enabled, so the ragdoll can carry on the player's movement;
    // without a capsule the body starts at rest.
    const glm::vec3 velocity = _capsule ? _capsule->velocity() : glm::vec3(0.0f);
    if (CharacterController* capsule = _capsule.Get()) capsule->SetEnabled(false);

    // Made and detached before the loop below; still parented to the player, it would be switched
    // off with the other children.
    zr_BodyPartManager* body = MakeDeathBody();
    for (Transform* child : transform().children()) child->gameObject().SetActive(false);
    if (OfflineRoom* room = OfflineRoom::Current())
        room->LocalPlayer().CustomProperties.Add(OfflineRoomProperties::DeathsKey, 1);
    if (body) {
        // The name has to be saved before the rename, since it is the key that leads the body back
        // to its pool entry.
        body->pooledName = body->gameObject().name();
        body->gameObject().SetName("YOU");
        // Comes before the ragdoll, which starts the respawn countdown, so the body already holds
        // its kill camera by then.
        ShowKillCamera(*body, report);
        body->SetLocalRagdoll(report.Direction, nullptr, velocity, IsExplosive(report.WeaponId));
    }
    onLocalPlayerKilled().Raise(report);
    // The player goes; the body stays for the kill camera and the countdown, the arms wait in
    // the pool for the next life.
    if (auto* loader = GetComponent<CharacterLoader>()) loader->ReturnHands();
    // Last, because the steps above still use this component and its transform.
    Object::Destroy(&transform().root()->gameObject());
}

// A remote copy keeps its object: only its capsule is switched off, and the body it already wears
// falls and is removed later (the `true`).
void zr_PlayerHealthManager::DieRemote(const DeathReport& report) {
    if (CharacterController* capsule = _capsule.Get()) capsule->SetEnabled(false);
    if (zr_BodyPartManager* body = BodyManager.Get())
        body->Ragdolled(report.Direction, IsExplosive(report.WeaponId), true);
}

// Returns null when no body could be made; DieLocal then skips the camera and the ragdoll but
// still reports the death.
zr_BodyPartManager* zr_PlayerHealthManager::MakeDeathBody() {
    GameObject* body = nullptr;
    if (auto* loader = GetComponent<CharacterLoader>()) {
        // A loader takes precedence: bodyTemplate is used only by a player without one.
        body = loader->InstantiateBody();
    } else if (auto prefab = Resources::LoadPrefab(bodyTemplate)) {
        body = prefab->Instantiate(transform().position(), transform().rotation());
    }
    if (!body) return nullptr;
    // Off the player before the player's objects are hidden and the player goes.
    body->transform().SetParent(nullptr, true);
    auto* manager = body->GetComponent<zr_BodyPartManager>();
    // A template may lack the component, so one is added; the caller can then count on a manager
    // whenever there is a body.
    if (!manager) manager = body->AddComponent<zr_BodyPartManager>();
    manager->SetUpHitBoxes();
    return manager;
}

void zr_PlayerHealthManager::ShowKillCamera(zr_BodyPartManager& body, const DeathReport& report) {
    // Each early return here leaves the body without a kill camera, and the death goes on without
    // it.
    if (KillCamTemplate.empty()) return;
    auto prefab = Resources::LoadPrefab(KillCamTemplate);
    GameObject* object =
        prefab ? prefab->Instantiate(transform().position(), transform().rotation()) : nullptr;
    auto* camera = object ? object->GetComponent<KillCamera>() : nullptr;
    if (!camera) return;
    // Stays null for a killer with no record or no actor in the scene; the camera still gets the
    // name.
    GameObject* killer = nullptr;
    if (zr_GameManager* manager = zr_GameManager::Instance())
        if (const ZOLTPlayer* record = manager->GetZOLTPlayer(report.Killer); record && record->Actor)
            killer = record->Actor.Get();
    // OrbitTarget follows the killer; every other setting watches the death.
    const auto mode = zr_GameData::Instance()->killCameraType == zr_GameData::KillCameraType::OrbitTarget
                          ? KillCamera::Mode::FollowKiller
                          : KillCamera::Mode::ObserveDeath;
    camera->SetUp(mode, &body.gameObject(), killer, report.Killer);
    // The screen stays hidden when the rules hold the respawn back until the round is over.
    camera->ShowScreen(!DeathRules::SpawnsAfterRoundFinish());
    // Kept on the body, because this component is destroyed with the player at the end of
    // DieLocal.
    body.KillCameraCache = camera;
}

}  // namespace zr
