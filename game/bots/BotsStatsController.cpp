/*
 * Keeps the score of a match's bots by listening to three events. A bot's first spawn opens its
 * record, kills and deaths then change that record, and the two counters are sent out again
 * through the same events object. Records stay in a vector searched by id, so a pointer handed out
 * holds just until the next new record is added.
 */
#include "game/bots/BotsStatsController.h"

#include "game/bots/BotController.h"
#include "game/bots/BotsEvents.h"
#include "game/match/zr_GameData.h"

namespace zr {

BotsStatsController::BotsStatsController(BotsEvents& events) : _eventsManager(&events) {
    _spawned = events.Spawned.Scoped([this](BotController& bot, bool onStart) { OnBotSpawn(bot, onStart); });
    _killed = events.Killed.Scoped([this](int killerId) { OnBotKill(killerId); });
    _died = events.Died.Scoped([this](BotController& bot) { OnBotDeath(bot); });
}

void BotsStatsController::Dispose() {
    _spawned.Reset();
    _killed.Reset();
    _died.Reset();
}

const BotStats* BotsStatsController::GetKillsLeader() const {
    const BotStats* leader = nullptr;
    // With kills 3, 5, 5 in spawn order the third record wins, because an equal count replaces the
    // leader.
    for (const auto& [id, stats] : _stats)
        if (!leader || stats.Kills >= leader->Kills) leader = &stats;
    return leader;
}

const BotStats* BotsStatsController::Find(int roomMemberId) const {
    for (const auto& [id, stats] : _stats)
        if (id == roomMemberId) return &stats;
    return nullptr;
}

BotStats* BotsStatsController::FindMutable(int roomMemberId) {
    return const_cast<BotStats*>(Find(roomMemberId));
}

void BotsStatsController::OnBotSpawn(BotController& bot, bool onStart) {
    // A respawned bot finds its old record and keeps its kills and deaths.
    if (bot.RoomMember && !Find(bot.RoomMember->Id))
        _stats.emplace_back(bot.RoomMember->Id, BotStats{bot.RoomMember});
    ++_aliveCounter;
    _eventsManager->FireAliveCounterChanged(_aliveCounter, onStart);
}

void BotsStatsController::OnBotKill(int killerId) {
    if (BotStats* stats = FindMutable(killerId)) {
        ++stats->Kills;
        stats->Score += zr_GameData::Instance()->ScoreReward.ScorePerKill;
    }
}

void BotsStatsController::OnBotDeath(BotController& bot) {
    // A bot without a room member has no record but still moves both counters.
    if (BotStats* stats = bot.RoomMember ? FindMutable(bot.RoomMember->Id) : nullptr) ++stats->Deaths;
    ++_deathsCounter;
    _eventsManager->FireDeathsCounterChanged(_deathsCounter);
    // Lowered after the deaths event, so its listeners still read the old alive count here.
    --_aliveCounter;
    _eventsManager->FireAliveCounterChanged(_aliveCounter, false);
}

}  // namespace zr
