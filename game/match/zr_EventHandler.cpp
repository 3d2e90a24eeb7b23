/*
 * Keeps the match's events and the camera shake hook in one hub object, built on first use. The
 * accessors return references into that hub, and the Call functions raise events through them.
 * When the engine's static state is reset the hub is destroyed with its subscribers and hook, and
 * the next access builds an empty one. A reference from an accessor must therefore not be kept
 * across a reset.
 */
#include "game/match/zr_EventHandler.h"

#include <memory>

#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct Hub {
    Event<zr_GunBase*> fired;
    Event<> roundEnd;
    Event<bool> winRound;
    Event<> gameLeft;
    Event<> localSpawn;
    Event<> localDeath;
    Event<int, int, int> ammoPickUp;
    Event<const KillInfo&> localKill;
    Event<const MatchEndData&> matchEnded;
    zr_EventHandler::CameraShake shake;
};

// Made on first use and dropped with the engine, so no listener outlives its match.
Hub& TheHub() {
    static std::unique_ptr<Hub>* slot = [] {
        auto* s = new std::unique_ptr<Hub>();
        // Empties the slot but keeps the slot itself, so the check below can fill it again for the
        // next engine.
        StaticState::Register([s] { s->reset(); });
        return s;
    }();
    if (!*slot) *slot = std::make_unique<Hub>();
    return **slot;
}

}  // namespace

Event<zr_GunBase*>& zr_EventHandler::Fired() { return TheHub().fired; }
Event<>& zr_EventHandler::OnRoundEnd() { return TheHub().roundEnd; }
Event<bool>& zr_EventHandler::OnWinRound() { return TheHub().winRound; }
Event<>& zr_EventHandler::GameLeft() { return TheHub().gameLeft; }
Event<>& zr_EventHandler::onLocalPlayerSpawn() { return TheHub().localSpawn; }
Event<>& zr_EventHandler::onLocalPlayerDeath() { return TheHub().localDeath; }
Event<int, int, int>& zr_EventHandler::onAmmoPickUp() { return TheHub().ammoPickUp; }
Event<const KillInfo&>& zr_EventHandler::onLocalKill() { return TheHub().localKill; }
Event<const MatchEndData&>& zr_EventHandler::OnMatchEnded() { return TheHub().matchEnded; }

void zr_EventHandler::DoPlayerCameraShake(float influence, const ShakerPresent& preset, std::string_view key) {
    // Calling an empty std::function throws, so a shake with no hook installed is skipped.
    if (auto& shake = TheHub().shake) shake(influence, preset, key);
}

void zr_EventHandler::SetCameraShakeHook(CameraShake hook) { TheHub().shake = std::move(hook); }

}  // namespace zr
