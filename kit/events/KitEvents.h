// The kit's own event hub: what kit pieces tell the match without knowing who listens (the local
// player's first-person state, the damage of a fall). Static, so a listener needs no reference to
// the player; every subscriber is dropped when the engine goes. The game's hub extends it.
#pragma once

#include "engine/core/Event.h"
#include "kit/events/PlayerState.h"

namespace zr {

class KitEvents {
public:
    // The local player's first-person state changed (raised only on a real change).
    static Event<PlayerState>& onLocalPlayerStateChanged();
    // The local player landed hard enough to be hurt: whole damage points, > 0.
    static Event<int>& onLocalPlayerFallDamage();

    static void CallLocalPlayerStateChanged(PlayerState state) { onLocalPlayerStateChanged().Raise(state); }
    static void CallLocalPlayerFallDamage(int damage) { onLocalPlayerFallDamage().Raise(damage); }
};

}  // namespace zr
