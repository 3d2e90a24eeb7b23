// A player's health, on the player's root. Hits from the body's hit boxes, the capsule, falls,
// explosions and damage over time arrive through GetDamage (or GetFallDamage), are refused
// during spawn protection (counted from the start of play), the start countdown and a waiting
// match, and are delivered to every copy of the player (offline: this one) as SyncDamage:
// armour soaks armoured hits first, the rest comes off the health, and below 1 the player dies.
// The local player's copy also flashes the red overlay, shakes the camera, shows where the hit
// came from, regenerates after a pause, and on death hands over to the ragdoll, the kill camera
// and the respawn countdown.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/match/Team.h"
#include "game/weapons/DamageData.h"
#include "game/weapons/IZOLTDamageable.h"
#include "game/weapons/ShakerPresent.h"

namespace zr {

class ArmorManager;
class CharacterController;
class FieldReader;
class Image;
class Label;
class zr_BodyPartManager;

class zr_PlayerHealthManager : public Component, public IZOLTDamageable {
public:
    // How the local player died, for the kill feed and the bots' kill counts.
    struct DeathReport {
        std::string Killer;
        std::string Victim;
        int WeaponId = 0;
        Team KillerTeam = Team::None;
        bool HeadShot = false;
        DamageCause Cause = DamageCause::Player;
        glm::vec3 Direction{0.0f};  // where the killing hit came from
    };
    // Raised when the local player dies (after the death event of the hub): a bot's kill has
    // cause Bot, and the bots manager counts it for the killer.
    static Event<const DeathReport&>& onLocalPlayerKilled();

    static constexpr float kSuicideDamage = 500;
    static constexpr float kExplosiveRagdollForce = 875;
    static constexpr float kExplosiveRagdollRadius = 7;
    static constexpr float kRegenerationDelayRate = 1.15f;  // the delay runs this much faster

    bool DamageEnabled = true;
    float health = 100, maxHealth = 100;
    float StartRegenerateIn = 4;  // seconds after a hit
    float RegenerationSpeed = 8;  // health per second
    bool HealthRegeneration = true;
    float TimeToRegenerate = 0;
    float nextHealthSend = 0;
    int protecTime = -1;  // seconds of spawn protection left; below 0 until set: the game data's
    bool dead = false;
    std::string lastDamageGiverActor;
    Team thisPlayerTeam = Team::None;
    std::shared_ptr<ShakerPresent> damageShakerPresent;
    std::vector<std::shared_ptr<const AudioClip>> HitsSound, InjuredSounds;
    std::string DeathIcon;
    float DeathIconShowTime = 3;
    std::string KillCamTemplate;  // prefab path of the kill camera
    Handle<zr_BodyPartManager> BodyManager;
    Handle<ArmorManager> _armor;
    Handle<Label> HealthTextUI;
    Handle<Image> HealthBar, _healthIcon, DamageAlpha;
    float damageAlphaValue = 0;
    int m_RepetingDamage = 1;
    DamageData RepetingDamageInfo;
    int ScorePerKill = 0, ScorePerHeatShot = 0;
    // The copy the local player plays; other copies (a sparring dummy) take hits the same way
    // but have no overlay, camera or respawn of their own.
    bool isMine = true;
    std::string bodyTemplate = "Characters/Character_1/Body/Character_1_Body";

    // Raised on every copy after a hit took health (the damage that got through) and at death.
    Event<float> Damaged;
    Event<> Died;
    // The health the local player sent to the other copies (once a second while it regenerates).
    Event<float> HealthSent;

    bool isProtectionEnable() const { return protecTime > 0; }

    // A hit record: refused during protection, the start countdown and while the match waits,
    // else delivered.
    void GetDamage(DamageData& damage);
    void ReceiveDamage(DamageData& damage) override { GetDamage(damage); }
    // A hit delivered to this copy. `senderIsLocal`: the local player's machine sent it.
    void SyncDamage(float damage, const std::string& killer, DamageCause cause, const glm::vec3& direction,
                    bool isHeadShot, bool isInArmor, int weaponId, bool senderIsLocal);
    // A hard landing of `damage` whole points.
    void GetFallDamage(int damage);
    // The local, living player kills itself.
    void Suicide();
    // `damage` now and every `each` seconds through GetDamage, as `info` says (the map's, from
    // nowhere, without one); until cancelled.
    void DoRepetingDamage(int damage, int each, const DamageData* info = nullptr);
    void CancelRepetingDamage();
    // The health the other copies were sent: at most the maximum.
    void PickUpHealth(float amount);

    // Fields: the tuning members by name; clips by name, the shaker by resource path, the HUD
    // fields by path (the match HUD's are taken when absent).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Counts(const DamageData& damage) const;
    // The start countdown or a waiting match: no one is hurt yet.
    bool MatchHoldsDamage() const;
    void TakeHud();
    void RefreshHud();
    void ShowHurt(float damage, const glm::vec3& direction);
    void PlayHitSound(DamageCause cause);
    void Regenerate();
    void FadeDamageOverlay();
    Routine ProtectCount();
    Routine RepeatDamage(int each);

    // Death (zr_PlayerHealthDeath.cpp).
    void Die(const std::string& killer, DamageCause cause, const glm::vec3& direction, bool isHeadShot,
             int weaponId);
    void DieLocal(const DeathReport& report);
    void DieRemote(const DeathReport& report);
    zr_BodyPartManager* MakeDeathBody();
    void ShowKillCamera(zr_BodyPartManager& body, const DeathReport& report);

    Handle<CharacterController> _capsule;
    RoutineHandle _protection, _repeating;
    Subscription _fall;
};

}  // namespace zr
