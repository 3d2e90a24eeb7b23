// The match's event hub: the kit's events (first-person state, falls) and those the game adds:
// the player's gun fired, the round ended, the player left, the local player spawned or died,
// picked up ammunition or killed someone, and the hook that shakes the player's camera. Static,
// so any component can listen; every subscriber is dropped when the engine goes.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "game/match/KillInfo.h"
#include "game/match/MatchEndData.h"
#include "kit/events/KitEvents.h"

namespace zr {

class zr_GunBase;
struct ShakerPresent;

class zr_EventHandler : public KitEvents {
public:
    // The local player's gun fired a shot (bots hear it).
    static Event<zr_GunBase*>& Fired();
    // The match is over: guns stop reading input, bots stop.
    static Event<>& OnRoundEnd();
    // The local player's side won (true) or not (false) when the match ended.
    static Event<bool>& OnWinRound();
    // The player leaves the match.
    static Event<>& GameLeft();
    static Event<>& onLocalPlayerSpawn();
    static Event<>& onLocalPlayerDeath();
    // Ammunition picked up: bullets, magazines and projectiles.
    static Event<int, int, int>& onAmmoPickUp();
    static Event<const KillInfo&>& onLocalKill();
    // The match is over and settled: the results screen opens from here.
    static Event<const MatchEndData&>& OnMatchEnded();

    static void CallFiredEvent(zr_GunBase* gun) { Fired().Raise(gun); }
    static void CallRoundEnd() { OnRoundEnd().Raise(); }
    static void CallWinRound(bool localSideWon) { OnWinRound().Raise(localSideWon); }
    static void CallGameLeft() { GameLeft().Raise(); }
    static void CallLocalSpawn() { onLocalPlayerSpawn().Raise(); }
    static void CallLocalDeath() { onLocalPlayerDeath().Raise(); }
    static void CallAmmoPickUp(int bullets, int clips, int projectiles) {
        onAmmoPickUp().Raise(bullets, clips, projectiles);
    }
    static void CallLocalKill(const KillInfo& kill) { onLocalKill().Raise(kill); }
    static void CallMatchEnded(const MatchEndData& data) { OnMatchEnded().Raise(data); }

    // Shakes the player's camera with `preset` at `influence` (0..1) under `key`; nothing until
    // a camera shaker installs itself.
    using CameraShake = std::function<void(float influence, const ShakerPresent& preset, std::string_view key)>;
    static void DoPlayerCameraShake(float influence, const ShakerPresent& preset, std::string_view key);
    static void SetCameraShakeHook(CameraShake hook);
};

}  // namespace zr
