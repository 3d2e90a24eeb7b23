/*
 * Carries a hit on a bot from acceptance through to death and scoring. Init has to come first: it
 * creates Health, starts the spawn protection and points the hit boxes here, and DoDamage drops
 * hits until then. DoDamage lowers the health, raises Damaged, then plays the hit reaction or
 * calls Die, which passes the kill to DieFromPlayer or DieFromBot depending on the dealer.
 * Repeating damage is a routine that feeds the same DoDamage under the local player's id.
 */
#include "game/bots/zr_AIShooterHealth.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/bots/BotController.h"
#include "game/bots/BotsManager.h"
#include "game/bots/zr_AIAnimation.h"
#include "game/gunplay/damage/zr_AIHitBox.h"
#include "game/gunplay/sight/SightController.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/RoomMembersController.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/storage/MathExtensions.h"
#include "game/weapons/WeaponData.h"
#include "kit/killfeed/KillFeed.h"
#include "kit/pool/ObjectPool.h"
#include "kit/room/OfflineRoom.h"

namespace zr {
namespace {

constexpr std::string_view kCustomIconPrefix = "cmd:";

void ReadClip(const FieldReader& in, std::string_view field, std::shared_ptr<const AudioClip>& out) {
    std::string name;
    // Without a name the clip stays as it was; the code that plays these clips checks for null
    // first.
    if (in.Read(field, name) && !name.empty()) out = AudioClip::Load(name);
}

}  // namespace

zr_AIShooterHealth::zr_AIShooterHealth() = default;
zr_AIShooterHealth::~zr_AIShooterHealth() = default;

void zr_AIShooterHealth::Deserialize(const FieldReader& in) {
    in.Ref("_model", _model);
    in.Read("_deathIcon", _deathIcon);
    in.Ref("_hitSource", _hitSource);
    ReadClip(in, "_bodyHit", _bodyHit);
    ReadClip(in, "_headHit", _headHit);
    ReadClip(in, "_bodyDie", _bodyDie);
    ReadClip(in, "_headDie", _headDie);
}

void zr_AIShooterHealth::Init(BotController& botController, zr_AIAnimation* animationController) {
    _botController = &botController;
    _animationController = animationController;
    // Without InitData the bot starts with a maximum, and so a health, of 0.
    const float maximum = botController.InitData ? botController.InitData->TierData.Health : 0.0f;
    Health = std::make_unique<ReactiveParameter<float>>(maximum);
    _protectedUntil = Time::time() + static_cast<float>(zr_GameData::Instance()->SpawnProtectedTime);
    // A source named in the asset wins over the one on the bot's own object.
    if (!_hitSource) _hitSource = GetComponent<AudioSource>();
    // Clearing first keeps a second Init from listing the boxes twice.
    _hitBoxes.clear();
    for (zr_AIHitBox* box : gameObject().GetComponentsInChildren<zr_AIHitBox>(true)) {
        box->SetHealthController(*this);
        _hitBoxes.emplace_back(box);
    }
}

void zr_AIShooterHealth::DoDamage(float damage, const std::string& weaponName, const glm::vec3& direction,
                                  int damageDealerId, bool fromBot, Team, bool isHead, int hitBoxId) {
    if (!_botController || !Health || !_botController->RoomMember || !_botController->RoomMember->IsAlive)
        return;
    zr_GameManager* manager = zr_GameManager::Instance();
    const RoomMembersController* members = manager ? manager->RoomMembersController() : nullptr;
    // Without a game manager there is no member list, and the ally test is skipped.
    if (members && members->IsAllies(damageDealerId, _botController->RoomMember->Id)) return;
    if (IsSpawnProtected()) return;

    // Not a number would leave the bot alive for good, and less than nothing would heal it.
    Health->SetValue(
        std::clamp(Health->Value() - MathExtensions::NonNegative(damage), 0.0f, Health->DefaultValue()));
    lastHitBoxHitted = hitBoxId;
    // Raised after the health has dropped but before Die runs, so listeners see the new value; a
    // fatal hit raises it too.
    Damaged.Raise(damageDealerId);
    // A hit of 45 on 30 health is clamped to 0, so overkill is caught as well.
    const bool dead = Health->Value() <= 0;
    if (damageDealerId == zr_GameManager::kLocalPlayerViewID)
        if (SightController* sight = SightController::Instance()) sight->Hit(isHead, dead);
    if (dead)
        Die(damageDealerId, fromBot, isHead, weaponName, direction);
    else if (zr_AIAnimation* animation = _animationController.Get())
        animation->PlayHit();
}

bool zr_AIShooterHealth::IsSpawnProtected() const {
    return Time::time() < _protectedUntil;
}

// RoomMember is read here without a check. DoDamage has made that check before calling; any other
// caller must do the same.
void zr_AIShooterHealth::Die(int killerViewId, bool fromBot, bool isHead, const std::string& weaponName,
                             const glm::vec3&) {
    _botController->Die();
    // Kills by bots play no death sound from here.
    if (!fromBot) {
        if (AudioSource* source = _hitSource.Get(); source && (isHead ? _headDie : _bodyDie))
            source->PlayOneShot(isHead ? _headDie : _bodyDie);
    }
    const std::string victim = _botController->RoomMember->Name;
    gameObject().SetName(gameObject().name() + " (die)");
    zr_GameManager* manager = zr_GameManager::Instance();
    if (ZOLTPlayer* record = manager ? manager->GetZOLTPlayer(victim) : nullptr) record->isAlive = false;
    // A hit that came neither from a bot nor from the local player still kills, but gets no
    // kill-feed message or score here.
    if (killerViewId == zr_GameManager::kLocalPlayerViewID && !fromBot)
        DieFromPlayer(victim, weaponName, isHead);
    else if (fromBot)
        DieFromBot(killerViewId, victim, weaponName, isHead);
}

// Returns the weapon's id, or the negated custom icon index for a name that is unknown or has the
// prefix. The name is edited in place: "cmd:lava" becomes "lava", and an icon index of 3 gives -3.
int zr_AIShooterHealth::GunIdOf(std::string& weaponName) const {
    int gunId = WeaponData::Instance().GetWeaponID(weaponName);
    if (gunId == -1 || weaponName.find(kCustomIconPrefix) != std::string::npos) {
        if (auto at = weaponName.find(kCustomIconPrefix); at != std::string::npos)
            weaponName.erase(at, kCustomIconPrefix.size());
        gunId = -KillFeed::CustomIconIndex(weaponName);
    }
    return gunId;
}

void zr_AIShooterHealth::DieFromPlayer(const std::string& victimName, const std::string& weaponName,
                                       bool isHead) {
    zr_GameManager* manager = zr_GameManager::Instance();
    const Team team = manager ? manager->LocalPlayerTeam() : Team::None;
    // A copy, because GunIdOf may cut the prefix off; the kill event below reports the shortened
    // name.
    std::string method = weaponName;
    const int gunId = GunIdOf(method);
    // For this weapon the body model is hidden and a pooled effect takes its place.
    if (gunId == WeaponData::SpecialWeaponId) {
        if (ObjectPool* pool = ObjectPool::Instance())
            pool->Instantiate("explosionBlood", transform().position(), transform().rotation());
        if (GameObject* body = _model.Get()) body->SetActive(false);
    }
    const ZOLTPlayer* player = manager ? manager->LocalZOLTPlayer() : nullptr;
    const std::string playerName = player ? player->Name : std::string(zr_GameManager::kLocalPlayerName);
    KillFeed::SendKillMessage(playerName, victimName, gunId, static_cast<int>(team), isHead);
    if (manager && isHead) ++manager->HeadShots;
    CreditLocalPlayer(isHead);

    KillInfo kill;
    kill.Killer = playerName;
    kill.Killed = victimName;
    // A victim without a name goes by its object's name, cut at the "(die)" mark that Die has
    // added.
    if (kill.Killed.empty()) {
        kill.Killed = gameObject().name();
        if (auto at = kill.Killed.find("(die)"); at != std::string::npos) kill.Killed.erase(at);
    }
    kill.byHeadShot = isHead;
    kill.KillMethod = method;
    zr_EventHandler::CallLocalKill(kill);
    if (manager) manager->SetPoint(1, GameMode::TDM, team);
}

void zr_AIShooterHealth::CreditLocalPlayer(bool headShot) {
    OfflineRoom* room = OfflineRoom::Current();
    if (!room) return;
    const zr_GameData::ScoreRewards& scores = zr_GameData::Instance()->ScoreReward;
    RoomProperties& player = room->LocalPlayer().CustomProperties;
    // The headshot bonus comes on top of the kill score: with rewards of 100 and 50, a headshot
    // adds 150, and still counts as one kill.
    player.Add(OfflineRoomProperties::ScoreKey,
               scores.ScorePerKill + (headShot ? scores.ScorePerHeadShot : 0));
    player.Add(OfflineRoomProperties::KillsKey, 1);
}

void zr_AIShooterHealth::DieFromBot(int killerId, const std::string& victimName,
                                    const std::string& weaponName, bool isHead) {
    zr_GameManager* manager = zr_GameManager::Instance();
    const RoomMembersController* members = manager ? manager->RoomMembersController() : nullptr;
    // The killer may not be found in the member list; the message then carries an empty name and
    // Team::None.
    const RoomMember* killer = members ? members->Get(killerId) : nullptr;
    if (BotsManager* bots = _botController->botsManager()) bots->SetBotKill(killerId);
    KillFeed::SendKillMessage(killer ? killer->Name : std::string(), victimName,
                              WeaponData::Instance().GetWeaponID(weaponName),
                              static_cast<int>(killer ? killer->Team : Team::None), isHead);
}

void zr_AIShooterHealth::DoRepetingDamage(int damage, float each, const DamageData* info) {
    m_RepetingDamage = damage;
    _hasRepetingInfo = info != nullptr;
    // The hit data is copied, so the caller's pointer need not outlive this call.
    RepetingDamageInfo = info ? *info : DamageData{};
    // The previous routine is stopped before the new one starts, otherwise both would deal damage.
    CancelRepetingDamage();
    _repeating = StartRoutine(RepeatDamage(each));
}

Routine zr_AIShooterHealth::RepeatDamage(float each) {
    // The loop has no exit of its own and runs until its handle is stopped. Damage comes before
    // the wait, so the first tick doesn't wait for `each` seconds.
    for (;;) {
        MakeDamageRepeting();
        co_await Seconds{each};
    }
}

void zr_AIShooterHealth::MakeDamageRepeting() {
    DamageData tick;
    // Read afresh on each tick, so a changed m_RepetingDamage counts from the next one.
    tick.Damage = static_cast<float>(m_RepetingDamage);
    if (_hasRepetingInfo) {
        RepetingDamageInfo.Damage = tick.Damage;
        tick.Direction = RepetingDamageInfo.Direction;
    } else {
        tick.Cause = DamageCause::Map;
    }
    const zr_GameManager* manager = zr_GameManager::Instance();
    // The local player's id with fromBot false sends a death by this damage through DieFromPlayer,
    // with its score and kill event. It also means that bots allied to the player are spared by
    // the ally test.
    DoDamage(tick.Damage, "[Burn]", tick.Direction, zr_GameManager::kLocalPlayerViewID, false,
             manager ? manager->LocalPlayerTeam() : Team::None, false, 0);
}

void zr_AIShooterHealth::CancelRepetingDamage() {
    StopRoutine(_repeating);
}

void zr_AIShooterHealth::PlayHitSound(bool head, bool isFromBot) {
    AudioSource* source = _hitSource.Get();
    const auto& clip = head ? _headHit : _bodyHit;
    if (!source || !clip) return;
    // Set before each hit sound because one source serves hits from bots and from the player; the
    // death sound shares it and keeps the last blend set.
    source->SetSpatialBlend(isFromBot ? 1.0f : 0.0f);
    source->PlayOneShot(clip);
}

}  // namespace zr
