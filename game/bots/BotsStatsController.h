// The bots' statistics of one match, kept from the bots' events: a record per bot (by room-member
// id, in the order the bots first spawned), and the counters of bots alive and bots died that the
// missions watch. Owned by the bots manager.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/bots/BotStats.h"

namespace zr {

class BotController;
class BotsEvents;

class BotsStatsController {
public:
    // Subscribes to Spawned, Killed and Died of `events`, which must outlive this controller or
    // be left with Dispose first.
    explicit BotsStatsController(BotsEvents& events);
    void Dispose();

    // The bot with the most kills; on equal kills the one that spawned later. Null without bots.
    const BotStats* GetKillsLeader() const;
    // The record of that room-member id, or null.
    const BotStats* Find(int roomMemberId) const;
    const std::vector<std::pair<int, BotStats>>& Stats() const { return _stats; }

    int AliveCounter() const { return _aliveCounter; }
    int DeathsCounter() const { return _deathsCounter; }

private:
    void OnBotSpawn(BotController& bot, bool onStart);
    void OnBotKill(int killerId);
    void OnBotDeath(BotController& bot);
    BotStats* FindMutable(int roomMemberId);

    BotsEvents* _eventsManager;
    std::vector<std::pair<int, BotStats>> _stats;
    int _aliveCounter = 0;
    int _deathsCounter = 0;
    Subscription _spawned, _killed, _died;
};

}  // namespace zr
