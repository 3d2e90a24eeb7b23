// The bots' event hub, owned by the match's bots manager: spawns, shots, kills, deaths, the
// alive and death counters, and a bot choosing a target. Subscribers of one event run in the
// order they subscribed (statistics before room members).
#pragma once

#include "engine/core/Event.h"

namespace zr {

class BotController;
struct RoomMember;

class BotsEvents {
public:
    // A bot was set up: true for the first wave, false for respawns and reinforcements.
    Event<BotController&, bool> Spawned;
    Event<BotController&> Fired;
    Event<int> Killed;  // the killer's room-member id
    Event<BotController&> Died;
    Event<int, bool> AliveCounterChanged;  // value, on start
    Event<int> DeathsCounterChanged;
    Event<BotController&, RoomMember&> SomeoneSetTarget;

    void FireSpawned(BotController& bot, bool onStart) { Spawned.Raise(bot, onStart); }
    void FireFired(BotController& bot) { Fired.Raise(bot); }
    void FireKilled(int killerId) { Killed.Raise(killerId); }
    void FireDied(BotController& bot) { Died.Raise(bot); }
    void FireAliveCounterChanged(int value, bool onStart) { AliveCounterChanged.Raise(value, onStart); }
    void FireDeathsCounterChanged(int value) { DeathsCounterChanged.Raise(value); }
    void FireSomeoneSetTarget(BotController& bot, RoomMember& target) { SomeoneSetTarget.Raise(bot, target); }
};

}  // namespace zr
