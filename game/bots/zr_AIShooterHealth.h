// A bot's health and what a hit does to it: hits from allies and on a dead bot are ignored, the
// rest lower the health (the hit sound plays, the player's sight flashes its marker), and at
// zero the bot dies: the kill is credited to the player or to the bot that shot, with its score,
// kill-feed message and the local kill event. Every damage to a bot comes through DoDamage.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/gunplay/damage/IAIShooterHealth.h"
#include "game/match/Team.h"
#include "game/storage/ReactiveParameter.h"
#include "game/weapons/DamageData.h"

namespace zr {

class AudioSource;
class BotController;
class FieldReader;
class zr_AIAnimation;
class zr_AIHitBox;

class zr_AIShooterHealth : public Component, public IAIShooterHealth {
public:
    zr_AIShooterHealth();
    ~zr_AIShooterHealth() override;

    // Default value = maximum = the tier's health; value = current health.
    std::unique_ptr<ReactiveParameter<float>> Health;
    Event<int> Damaged;  // the dealer's room-member id, on every accepted hit
    int m_RepetingDamage = 1;
    DamageData RepetingDamageInfo;
    int lastHitBoxHitted = 0;

    // Full health of the bot's tier; every hit box of the bot passes its hits here.
    void Init(BotController& botController, zr_AIAnimation* animationController);
    void DoDamage(float damage, const std::string& weaponName, const glm::vec3& direction, int damageDealerId,
                  bool fromBot, Team team, bool isHead, int hitBoxId) override;
    void Die(int killerViewId, bool fromBot, bool isHead, const std::string& weaponName,
             const glm::vec3& direction);
    void DieFromPlayer(const std::string& victimName, const std::string& weaponName, bool isHead);
    void DieFromBot(int killerId, const std::string& victimName, const std::string& weaponName, bool isHead);

    // Damage over time (a damage area of the map): `damage` at once and every `each` seconds,
    // counted as the player's, until cancelled. `info` is the hit that started it, if any.
    void DoRepetingDamage(int damage, float each, const DamageData* info);
    void MakeDamageRepeting();
    void CancelRepetingDamage();
    void PlayHitSound(bool head, bool isFromBot) override;

    // Like the player, a bot just spawned takes no hits for the game data's spawn protection time.
    bool IsSpawnProtected() const;

    float CurrentHealth() const { return Health ? Health->Value() : 0.0f; }
    float MaxHealth() const { return Health ? Health->DefaultValue() : 0.0f; }
    GameObject* model() const { return _model.Get(); }
    const std::vector<Handle<zr_AIHitBox>>& hitBoxes() const { return _hitBoxes; }

    // Fields: "_model" (path), "_deathIcon", "_hitSource" (path of an AudioSource), "_bodyHit",
    // "_headHit", "_bodyDie", "_headDie" (clip names).
    void Deserialize(const FieldReader& in);

private:
    float _protectedUntil = 0;  // game time
    Routine RepeatDamage(float each);
    // Kills and score of the local player in the match room.
    static void CreditLocalPlayer(bool headShot);
    int GunIdOf(std::string& weaponName) const;

    Handle<GameObject> _model;
    std::string _deathIcon;
    std::vector<Handle<zr_AIHitBox>> _hitBoxes;
    Handle<AudioSource> _hitSource;
    std::shared_ptr<const AudioClip> _bodyHit, _headHit, _bodyDie, _headDie;
    BotController* _botController = nullptr;
    Handle<zr_AIAnimation> _animationController;
    RoutineHandle _repeating;
    bool _hasRepetingInfo = false;
};

}  // namespace zr
