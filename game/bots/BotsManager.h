// The bots of one match: how many take part, on which side, with which tier and behaviour, where
// they appear, and what happens when one dies. It owns the bots' event hub and their statistics.
// The mode's manager (free-for-all, team match, mission) decides the bots and the deaths; the
// game manager makes it when the match's mode logic registers and disposes it with the scene.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/bots/BotInitData.h"
#include "game/bots/BotRespawnWaiter.h"
#include "game/bots/BotsEvents.h"
#include "game/bots/BotsStatsController.h"
#include "game/bots/behaviour/BotBehaviourType.h"

namespace zr {

class BotBehaviourSet;
class BotController;
class BotTiersContainer;
class RoomMembersController;
class SpawnPointsManager;
class zr_GameManager;

class BotsManager {
public:
    // Bot names of the kit's list, drawn for each bot of a match.
    static const std::vector<std::string_view>& RandomBotNames();

    BotsManager(zr_GameManager& gameManager, float spawnDelay);
    virtual ~BotsManager();
    BotsManager(const BotsManager&) = delete;
    BotsManager& operator=(const BotsManager&) = delete;

    // Builds the mode's bots (LoadInitData) and schedules the first wave after the spawn delay
    // (real seconds). Called once, right after construction.
    void Start();

    std::vector<Handle<BotController>> Bots;  // living bots, in spawn order
    BotsEvents Events;
    std::unique_ptr<BotsStatsController> StatsController;
    std::vector<std::shared_ptr<BotInitData>> InitData;
    std::deque<BotRespawnWaiter> Dead;  // oldest first
    int IdCounter = 0;                  // the last id given; bots are 1, 2, 3 ...

    zr_GameManager* GameManager() const { return _gameManager.Get(); }
    RoomMembersController* RoomMembers() const;

    // The first wave: every bot of InitData, in order.
    void SpawnBots();
    BotController* SpawnBot(const std::shared_ptr<BotInitData>& initData, bool onStart);
    // A name for a new bot; free names first, a repeat only when the list runs out.
    std::string GetName();

    // A bot with that room-member id killed someone.
    virtual void SetBotKill(int killerId);
    // The living bot of that name killed the player; nobody when none has it (it died since).
    void SetBotKill(std::string_view killerName);
    virtual void OnBotDeath(BotController& dead);
    // Every living bot that was after `deadTarget` drops it and re-decides.
    void ResetSomeonesTarget(const RoomMember& deadTarget);
    void OnPlayerDeath();
    // A bot that killed the player is credited by name, and the kill feed tells of it.
    void OnLocalPlayerKilled(const std::string& killer, const std::string& victim, int weaponId,
                             Team killerTeam, bool headShot);
    // No respawn once the match is over.
    void OnGameFinish();
    virtual void Dispose();

protected:
    virtual void LoadInitData() = 0;
    // Resource path of the bot template for an ally or an enemy.
    virtual std::string GetTemplate(bool isPlayerAlly) const = 0;
    // A new room member for a bot: a fresh name and the next id.
    std::shared_ptr<RoomMember> NewMember(Team team, bool isPlayerAlly);
    // The tier table of the game data and a behaviour set; null (logged) when missing.
    static std::shared_ptr<const BotTiersContainer> LoadTiers();
    static std::shared_ptr<BotBehaviourSet> LoadBehaviourSet(BotBehaviourType type);
    // Single and team matches: `count` bots of one side, each with a tier drawn from the tiers of
    // the player's best weapon tier, the aggressive set and the spawn point NextSpawnPoint gives.
    void AddSideBots(int count, Team team, bool isPlayerAlly);
    // The spawn-point manager of the match scene, or null.
    SpawnPointsManager* SpawnPoints() const;
    // Respawning modes: wait the respawn time, then bring back the oldest dead bot at the point
    // NextSpawnPoint gives it and remove its old body.
    void WaitForRespawn(BotController& dead);
    virtual GameObject* NextSpawnPoint(const BotInitData& initData);
    // Missions: remove the body after the respawn time.
    void RemoveBodyLater(BotController& dead);

private:
    Routine RespawnAfter(float seconds);
    void Respawn();
    void OnMemberSpawned(BotController& bot);
    void OnMemberDied(BotController& bot);

    Handle<zr_GameManager> _gameManager;
    float _spawnDelay;
    std::set<std::string> _usedNames;
    std::map<std::int64_t, Subscription> _deathSubscriptions;  // by the bot's instance id
    Subscription _playerDeath, _playerKilled, _roundEnd;
    Subscription _memberSpawned, _memberDied;  // the room members follow the bots' lives
    bool _disposed = false;
};

}  // namespace zr
