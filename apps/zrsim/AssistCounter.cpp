/*
 * Tallies one match from two sources. Shots and hits arrive through event subscriptions, while the
 * auto-aim and auto-shoot numbers are copied from the components that keep them. Frame looks for
 * those objects again and again, because the match, its bots and the player's body may appear late
 * or be replaced. counts() adds the parts together on request.
 */
#include "apps/zrsim/AssistCounter.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/assists/PlayerAutoAim.h"
#include "game/assists/PlayerLookAutoAim.h"
#include "game/assists/zr_AutoWeaponFire.h"
#include "game/bots/BotController.h"
#include "game/bots/BotsManager.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameManager.h"

namespace zr {

AssistCounter::Counts& AssistCounter::Counts::operator+=(const Counts& other) {
    shots += other.shots;
    hits += other.hits;
    locks += other.locks;
    pulledFrames += other.pulledFrames;
    autoShootPulls += other.autoShootPulls;
    return *this;
}

AssistCounter::AssistCounter() {
    // The callback keeps `this`, so the counter has to stay at one address while it is subscribed.
    _shots = zr_EventHandler::Fired().Scoped([this](zr_GunBase*) { ++_counts.shots; });
}

void AssistCounter::Frame() {
    FollowBots();
    FollowPlayer();
    if (!_autoFire)
        if (auto found = Engine::Current().FindObjectsOfType<zr_AutoWeaponFire>(); !found.empty())
            _autoFire = found.front();
}

void AssistCounter::FollowBots() {
    const zr_GameManager* match = zr_GameManager::Instance();
    BotsManager* bots = match ? match->BotsManager() : nullptr;
    // Each bot manager is subscribed to once. The bots already in its list are followed directly
    // below, since Spawned tells only of later ones.
    if (!bots || bots == _bots) return;
    _bots = bots;
    _spawned = bots->Events.Spawned.Scoped([this](BotController& bot, bool) { Follow(bot); });
    for (const Handle<BotController>& bot : bots->Bots)
        if (BotController* living = bot.Get()) Follow(*living);
}

void AssistCounter::Follow(BotController& bot) {
    zr_AIShooterHealth* health = bot.HealthController.Get();
    if (!health) return;
    _damaged.push_back(health->Damaged.Scoped([this](int dealer) {
        if (dealer == zr_GameManager::kLocalPlayerViewID) ++_counts.hits;
    }));
}

void AssistCounter::FollowPlayer() {
    const zr_GameManager* match = zr_GameManager::Instance();
    const GameObject* player = match ? match->LocalPlayer() : nullptr;
    PlayerLookAutoAim* look = player ? player->GetComponent<PlayerLookAutoAim>() : nullptr;
    // A new body starts its statistics afresh, so the old life's are banked first: 3 locks, then 2
    // in the next life, give 5. With the body gone and none in its place both sides are null, and
    // the last life's numbers stay put.
    if (look != _look.Get()) {
        _earlierLives += _thisLife;
        _thisLife = {};
        _look = look;
    }
    if (const PlayerAutoAim* aim = look ? look->autoAim() : nullptr) {
        // Assigned, not added: these are running totals of the life.
        _thisLife.locks = aim->stats().locks;
        _thisLife.pulledFrames = aim->stats().pulledFrames;
    }
}

AssistCounter::Counts AssistCounter::counts() const {
    Counts all = _counts;
    all += _earlierLives;
    all += _thisLife;
    // Overwrites instead of summing, as no other part fills this field.
    if (const zr_AutoWeaponFire* autoFire = _autoFire.Get()) all.autoShootPulls = autoFire->pulls();
    return all;
}

void AssistCounter::Print(const char* label, const Counts& counts, bool assists) {
    std::printf("  %s: ", label);
    if (assists)
        std::printf("auto-aim locked %d times and pulled the look in %d frames; auto-shoot fired %d times; ",
                    counts.locks, counts.pulledFrames, counts.autoShootPulls);
    std::printf("%d shots, %d hits (hit rate %.1f%%)\n", counts.shots, counts.hits, counts.HitRate());
    std::fflush(stdout);
}

}  // namespace zr
