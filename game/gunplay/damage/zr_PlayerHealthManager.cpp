/*
 * Takes hits through a chain of checks down to the health, and runs the local player's
 * regeneration and damage display. GetDamage decides whether a hit counts and passes it to
 * SyncDamage, which applies armour, lowers the health and calls Die; falls make their own checks
 * and join at SyncDamage. Awake fills in settings from the game data before Start sets the health
 * and binds the HUD. `protecTime`, counted down by a routine, and `dead` are the two gates that
 * SyncDamage itself enforces, while Update works only for a living local player.
 */
#include "game/gunplay/damage/zr_PlayerHealthManager.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gunplay/damage/ArmorManager.h"
#include "game/gunplay/damage/PlayerHealthHud.h"
#include "game/gunplay/damage/zr_BodyPartManager.h"
#include "game/gunplay/sight/SightController.h"
#include "game/match/ZOLTPlayer.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/storage/MathExtensions.h"
#include "game/weapons/WeaponData.h"
#include "kit/hud/DamageIndicator.h"

namespace zr {
namespace {

// An absent field keeps the present list. Names that fail to load are left out, so the list holds
// no null clip for PlayHitSound to pick.
void ReadClips(const FieldReader& in, std::string_view field,
               std::vector<std::shared_ptr<const AudioClip>>& out) {
    std::vector<std::string> names;
    if (!in.Read(field, names)) return;
    out.clear();
    for (const std::string& name : names)
        if (auto clip = AudioClip::Load(name)) out.push_back(std::move(clip));
}

std::string LocalPlayerName() {
    zr_GameManager* manager = zr_GameManager::Instance();
    const ZOLTPlayer* record = manager ? manager->LocalZOLTPlayer() : nullptr;
    // Without a manager or a record the fixed default name stands in, so self-inflicted damage
    // still has a giver.
    return record ? record->Name : std::string(zr_GameManager::kLocalPlayerName);
}

}  // namespace

// Creates the event on first use and again after a static reset, so subscribers from before the
// reset are gone and callers still get a live event.
Event<const zr_PlayerHealthManager::DeathReport&>& zr_PlayerHealthManager::onLocalPlayerKilled() {
    using E = Event<const DeathReport&>;
    // The slot itself is never freed, so the registered reset can use it at any time; only the
    // event inside is destroyed.
    static std::unique_ptr<E>* slot = [] {
        auto* s = new std::unique_ptr<E>();
        StaticState::Register([s] { s->reset(); });
        return s;
    }();
    if (!*slot) *slot = std::make_unique<E>();
    return **slot;
}

void zr_PlayerHealthManager::Deserialize(const FieldReader& in) {
    in.Read("DamageEnabled", DamageEnabled);
    in.Read("maxHealth", maxHealth);
    in.Read("StartRegenerateIn", StartRegenerateIn);
    in.Read("RegenerationSpeed", RegenerationSpeed);
    in.Read("HealthRegeneration", HealthRegeneration);
    in.Read("protecTime", protecTime);
    in.ReadEnum("thisPlayerTeam", thisPlayerTeam,
                {{"None", Team::None}, {"Team1", Team::Team1}, {"Team2", Team::Team2}, {"All", Team::All}});
    std::string shaker;
    // A preset that fails to load is logged and stays null, and ShowHurt then leaves out the
    // camera shake.
    if (in.Read("damageShakerPresent", shaker) && !shaker.empty()) {
        damageShakerPresent = Resources::Load<ShakerPresent>(shaker);
        if (!damageShakerPresent)
            Log::Error("[zr_PlayerHealthManager] " + in.Describe("damageShakerPresent") + ": no preset \"" +
                       shaker + "\"");
    }
    ReadClips(in, "HitsSound", HitsSound);
    ReadClips(in, "InjuredSounds", InjuredSounds);
    in.Read("DeathIcon", DeathIcon);
    in.Read("DeathIconShowTime", DeathIconShowTime);
    in.Read("KillCamTemplate", KillCamTemplate);
    in.Ref("BodyManager", BodyManager);
    in.Ref("_armor", _armor);
    in.Ref("HealthTextUI", HealthTextUI);
    in.Ref("HealthBar", HealthBar);
    in.Ref("_healthIcon", _healthIcon);
    in.Ref("DamageAlpha", DamageAlpha);
    in.Read("isMine", isMine);
    in.Read("bodyTemplate", bodyTemplate);
}

void zr_PlayerHealthManager::Awake() {
    const zr_GameData& data = *zr_GameData::Instance();
    // Only a negative value means unset: -1 takes the game data's time, while a configured 0 stays
    // 0 and gives no protection.
    if (protecTime < 0) protecTime = data.SpawnProtectedTime;
    // Both the player and the game data must allow regeneration; either can turn it off.
    HealthRegeneration = HealthRegeneration && data.HealthRegeneration;
    ScorePerKill = data.ScoreReward.ScorePerKill;
    ScorePerHeatShot = data.ScoreReward.ScorePerHeadShot;
    _capsule = GetComponent<CharacterController>();
    // A reference given in the fields wins over the component on this object.
    if (!_armor) _armor = GetComponent<ArmorManager>();
}

void zr_PlayerHealthManager::Start() {
    // Play starts at full health, whatever `health` held before.
    health = maxHealth;
    if (isMine) {
        if (const zr_GameManager* manager = zr_GameManager::Instance())
            thisPlayerTeam = manager->LocalPlayerTeam();
        // The handles must be taken before the refresh, which writes only to those that are set.
        TakeHud();
        RefreshHud();
        if (ArmorManager* armor = _armor.Get()) {
            armor->BindHud();
            armor->ResetArmor();
        }
    }
    if (protecTime >= 1) _protection = StartRoutine(ProtectCount());
}

void zr_PlayerHealthManager::OnEnable() {
    // Just the local copy subscribes; otherwise the local player's hard landing would hurt the
    // other copies too.
    if (isMine)
        _fall = KitEvents::onLocalPlayerFallDamage().Scoped([this](int damage) { GetFallDamage(damage); });
}

void zr_PlayerHealthManager::OnDisable() {
    _fall.Reset();
}

Routine zr_PlayerHealthManager::ProtectCount() {
    // Counted from the start of play: a countdown longer than the protection would use it up.
    co_await Until{[this] { return !MatchHoldsDamage(); }};
    // Protection goes down in whole seconds: a value of 3 refuses hits until the third second of
    // play has passed, when it reaches 0.
    while (protecTime > 0) {
        co_await Seconds{1};
        --protecTime;
    }
}

bool zr_PlayerHealthManager::MatchHoldsDamage() const {
    const zr_GameManager* manager = zr_GameManager::Instance();
    // A scene without a match manager never holds damage back.
    if (!manager) return false;
    const MatchState state = manager->GetMatchState();
    return state == MatchState::Starting || state == MatchState::Waiting;
}

// --- taking hits ---------------------------------------------------------------------------------

bool zr_PlayerHealthManager::Counts(const DamageData& damage) const {
    // With damage enabled every hit counts, team mates' included. The checks below matter only
    // when it is off.
    if (DamageEnabled) return true;
    const ZOLTPlayer* giver = damage.ZOLTActor;
    // The record carried by the hit is preferred; the giver's name is looked up only when there is
    // none.
    if (!giver && !damage.From.empty())
        if (zr_GameManager* manager = zr_GameManager::Instance()) giver = manager->GetZOLTPlayer(damage.From);
    // With damage off, a hit from an unknown giver is refused, and a known one counts only from
    // another team.
    return giver && giver->Team != thisPlayerTeam;
}

void zr_PlayerHealthManager::GetDamage(DamageData& damage) {
    // All three must hold: the giver counts, the protection has run out and the match is in play.
    if (Counts(damage) && protecTime < 1 && !MatchHoldsDamage()) {
        SyncDamage(damage.Damage, damage.From, damage.Cause, damage.Direction, damage.isHeadShot,
                   damage.IsInArmor, damage.GunID, true);
        return;
    }
    // A refused hit only makes the body flinch.
    if (isMine) return;
    const zr_BodyPartManager* body = BodyManager.Get();
    if (Animator* animator = body ? body->animator() : nullptr) {
        // The upper bound is exclusive, so this draws 0 or 1 and picks either side evenly.
        const char* reaction = Random::Range(0, 2) == 0 ? "Right Hit" : "Left Hit";
        // Bodies can have different animation sets, so the state is looked up on layer 0 before it
        // is played.
        if (animator->HasState(0, Animator::StringToHash(reaction))) animator->Play(reaction);
    }
}

// Applies a hit in a fixed order: effects with the full damage, then armour, then health, then the
// sight, and death last.
void zr_PlayerHealthManager::SyncDamage(float damage, const std::string& killer, DamageCause cause,
                                        const glm::vec3& direction, bool isHeadShot, bool isInArmor,
                                        int weaponId, bool senderIsLocal) {
    // Turning away the dead keeps Die to one run per life. Protection is tested here as well,
    // since this method can be called without GetDamage.
    if (dead || isProtectionEnable()) return;
    // A hit never heals, whatever number a configuration or a weapon record gives it.
    damage = MathExtensions::NonNegative(damage);
    // The overlay and the sound come before armour, so they answer the full strength of the hit,
    // and ShowHurt still sees the health from before it.
    if (DamageEnabled && health >= 0) {
        if (isMine) ShowHurt(damage, direction);
        PlayHitSound(cause);
        lastDamageGiverActor = killer;
    }
    if (health > 0) {
        if (isInArmor)
            if (ArmorManager* armor = _armor.Get())
                damage = static_cast<float>(armor->TryHitArmor(MathExtensions::ToInt(damage)));
        // With 20 health, a hit of 19.5 leaves 0.5, which is turned into 0 and kills.
        health -= damage;
        // Below 1 is death: the label never shows a negative figure.
        if (health < 1) health = 0;
        if (isMine) RefreshHud();
        // Reports what came through the armour, not what the health could still lose: 500 on a
        // health of 100 raises 500.
        Damaged.Raise(damage);
    }
    const bool dies = health < 1;
    // The sight hears of the hit once it is applied, so a killing hit shows no hit marker.
    if (!isMine && senderIsLocal && cause != DamageCause::Bot && DamageEnabled)
        if (SightController* sight = SightController::Instance()) sight->Hit(isHeadShot, dies);
    if (dies) {
        health = 0;
        Die(killer, cause, direction, isHeadShot, weaponId);
    }
}

void zr_PlayerHealthManager::ShowHurt(float damage, const glm::vec3& direction) {
    // Adds a fifth of the damage plus a part that grows with the health already missing. At full
    // health a hit of 20 adds 4; with 50 missing and a frame of 0.02 s it adds about 4.6. Hits in
    // quick succession add up.
    damageAlphaValue += ((maxHealth - health) * Time::deltaTime() * glm::pi<float>() + damage) * 0.2f;
    if (damageShakerPresent) zr_EventHandler::DoPlayerCameraShake(1.0f, *damageShakerPresent, "damage");
    if (const PlayerHealthHud* hud = PlayerHealthHud::Instance())
        if (DamageIndicator* indicator = hud->Indicator.Get()) indicator->Show(direction);
    // Every hit starts the wait for regeneration anew.
    TimeToRegenerate = StartRegenerateIn;
}

void zr_PlayerHealthManager::PlayHitSound(DamageCause cause) {
    // Falls and fire use the injured sounds, every other cause the hit sounds.
    const bool injured = cause == DamageCause::FallDamage || cause == DamageCause::Fire;
    const auto& clips = injured ? InjuredSounds : HitsSound;
    if (clips.empty()) return;
    AudioSource::PlayClipAtPoint(clips[Random::Range(0, static_cast<int>(clips.size()))],
                                 transform().position());
}

// --- other sources -------------------------------------------------------------------------------

void zr_PlayerHealthManager::GetFallDamage(int damage) {
    // Falls don't pass through GetDamage, so its protection and match checks are repeated here.
    if (isProtectionEnable() || MatchHoldsDamage()) return;
    // From below and behind: the indicator points down.
    const glm::vec3 from = transform().position() - transform().up() - transform().forward();
    SyncDamage(static_cast<float>(damage), LocalPlayerName(), DamageCause::FallDamage, from, false, false,
               WeaponData::FallDamageID, true);
}

// Goes through GetDamage like any other hit, so spawn protection and a waiting match refuse it
// too. The 500 points are far above the default maximum of 100.
void zr_PlayerHealthManager::Suicide() {
    if (!isMine || dead) return;
    DamageData damage;
    damage.Damage = kSuicideDamage;
    damage.From = LocalPlayerName();
    damage.Cause = DamageCause::Self;
    damage.Direction = transform().position();
    GetDamage(damage);
}

// Keeps its own copy of `info`, so the caller's record may go away; the Damage in it is ignored in
// favour of `damage`.
void zr_PlayerHealthManager::DoRepetingDamage(int damage, int each, const DamageData* info) {
    m_RepetingDamage = damage;
    if (info) {
        RepetingDamageInfo = *info;
    } else {
        RepetingDamageInfo = DamageData();
        RepetingDamageInfo.Cause = DamageCause::Map;
    }
    // One damage-over-time runs at a time: a new call replaces the running one instead of stacking
    // with it.
    StopRoutine(_repeating);
    _repeating = StartRoutine(RepeatDamage(each));
}

Routine zr_PlayerHealthManager::RepeatDamage(int each) {
    // Deals the first tick at once and ends by itself at death. A tick refused by protection or
    // the match doesn't stop the loop, so later ones can still hurt.
    while (!dead) {
        // GetDamage takes a record it may change, so each tick gets a fresh copy and the stored
        // one stays as given.
        DamageData tick = RepetingDamageInfo;
        tick.Damage = static_cast<float>(m_RepetingDamage);
        GetDamage(tick);
        co_await Seconds{static_cast<float>(each)};
    }
}

void zr_PlayerHealthManager::CancelRepetingDamage() {
    StopRoutine(_repeating);
}

void zr_PlayerHealthManager::PickUpHealth(float amount) {
    // Sets the health instead of adding to it: 60 makes it 60 whether it was 40 or 80, and 120 is
    // cut to a maximum of 100.
    health = std::min(amount, maxHealth);
    if (isMine) RefreshHud();
}

// --- the frame -----------------------------------------------------------------------------------

void zr_PlayerHealthManager::Update() {
    if (!isMine || dead) return;
    Regenerate();
    FadeDamageOverlay();
}

// Waits out the delay, then heals up to the maximum. With the defaults the wait is 4 / 1.15, about
// 3.5 seconds, and going from 60 to 100 at 8 a second takes another 5.
void zr_PlayerHealthManager::Regenerate() {
    if (!HealthRegeneration || health >= maxHealth) return;
    if (TimeToRegenerate > 0) {
        TimeToRegenerate -= kRegenerationDelayRate * Time::deltaTime();
    } else {
        health = std::min(health + RegenerationSpeed * Time::deltaTime(), maxHealth);
        RefreshHud();
    }
    // Limits the sending to once a second. It also runs during the delay, but not at full health,
    // where the method has already returned.
    if (Time::time() > nextHealthSend) {
        nextHealthSend = Time::time() + 1;
        HealthSent.Raise(health);
    }
}

// Eases the overlay towards damageAlphaValue while that is above 0, and clears it as soon as it
// has run out.
void zr_PlayerHealthManager::FadeDamageOverlay() {
    Image* overlay = DamageAlpha.Get();
    float alpha = 0;
    if (damageAlphaValue > 0) {
        const float now = overlay ? overlay->color().a : 0.0f;
        // Covers a share of the gap each frame, 12% at 0.02 s. The clamp keeps a long frame from
        // overshooting the target.
        alpha = now + (damageAlphaValue - now) * std::clamp(6 * Time::deltaTime(), 0.0f, 1.0f);
        // Falls by 1 each second, so a value of 4 keeps the overlay up for about four seconds.
        damageAlphaValue -= Time::deltaTime();
    }
    if (overlay) {
        glm::vec4 color = overlay->color();
        // The target can be well above 1, as after a hit of 20, so the colour's alpha is limited
        // here.
        color.a = std::clamp(alpha, 0.0f, 1.0f);
        overlay->SetColor(color);
    }
}

// --- the interface -------------------------------------------------------------------------------

void zr_PlayerHealthManager::TakeHud() {
    const PlayerHealthHud* hud = PlayerHealthHud::Instance();
    if (!hud) return;
    // Only empty handles are filled, so elements named in the fields are kept over those of the
    // match HUD.
    if (!HealthTextUI) HealthTextUI = hud->HealthText;
    if (!HealthBar) HealthBar = hud->HealthBar;
    if (!_healthIcon) _healthIcon = hud->HealthIcon;
    if (!DamageAlpha) DamageAlpha = hud->DamageAlpha;
}

void zr_PlayerHealthManager::RefreshHud() {
    const float shown = std::clamp(health, 0.0f, maxHealth);
    if (Label* text = HealthTextUI.Get()) text->SetText(std::to_string(MathExtensions::ToInt(shown)));
    // Turns points into a fill share: 75 health fills 0.75 of the bar.
    if (Image* bar = HealthBar.Get()) bar->SetFillAmount(shown * 0.01f);
}

}  // namespace zr
