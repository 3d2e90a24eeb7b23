/*
 * Runs the bots of one match from their init data to their removal. Start loads that data and,
 * after a delay, spawns a bot for each entry. SpawnBot registers the bot's identity, initialises
 * it, listens for its death and announces it on the event hub. A death comes back through
 * OnBotDeath, which takes the bot off the living list, announces it and makes the others drop it
 * as a target. Bots due to return queue in Dead until Respawn takes the oldest, and the end of the
 * round empties that queue. The game manager is held by a handle and checked before use.
 */
#include "game/bots/BotsManager.h"

#include "engine/assets/DataAssets.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/bots/BotController.h"
#include "game/bots/BotTiersContainer.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/match/RoomMembersController.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/profile/InventorySystem.h"
#include "game/storage/RoutineContainer.h"
#include "kit/killfeed/KillFeed.h"

namespace zr {
namespace {

// Bounds the search for an unused name, which would otherwise never end once the whole list is
// taken.
constexpr int kMaxNameDraws = 21;

// Works from a handle, so a body that has already gone by the end of the wait is simply skipped.
// As a free function it needs nothing from the bots manager while it waits.
Routine RemoveAfter(Handle<GameObject> body, float seconds) {
    co_await Seconds{seconds};
    if (GameObject* object = body.Get()) Object::Destroy(object);
}

}  // namespace

const std::vector<std::string_view>& BotsManager::RandomBotNames() {
    static const std::vector<std::string_view> names{
        "John",    "William", "Michael", "Jason",   "Aaron",    "Angie",   "Benjamin", "Cody",
        "Dany",    "Gao",     "Jacob",   "Jeese",   "Katherin", "Lee",     "Massimo",  "Oliver",
        "Pride",   "Sarah",   "Thomas",  "Tuan",    "Johnson",  "Rodo",    "Patick",   "Derek",
        "Felix",   "Harry",   "Ian",     "Jani",    "Petroske", "Kyler",   "Marco",    "Rosa",
        "Santos",  "Astrid",  "Elvis",   "Mueller", "Ryan",     "Komatsu", "Vladimir", "Yank",
        "Albert",  "Maxwell", "Daria",   "Ethan",   "Jake",     "Holm",    "Tobiass",  "Karen",
        "David",   "Moly",    "Charlie", "Bruno",   "Dayanara", "Blanca",  "Juan",     "Jose",
        "Sthepen", "Tim",     "Xuan",    "Alex",    "Jenskin",  "Boris",   "Morrison", "Blaga",
        "Umer",    "Eva",     "Grace",   "Park",    "Jesper",   "Kim",     "Karl",     "Knut",
        "Rusell",  "Elmer",   "Ricardo", "Bertha",  "Ferris",   "Mateo",   "Ronaldo",  "Amy",
        "Ariana",  "Marlene", "Alfred",  "Andy",    "Calvin",   "Ron",     "Bill",
    };
    return names;
}

BotsManager::BotsManager(zr_GameManager& gameManager, float spawnDelay)
    : StatsController(std::make_unique<BotsStatsController>(Events)),
      _gameManager(&gameManager),
      _spawnDelay(spawnDelay) {
    // Right after the statistics, so the room members learn of a spawn or death before anyone
    // who listens later.
    _memberSpawned = Events.Spawned.Scoped([this](BotController& bot, bool) { OnMemberSpawned(bot); });
    _memberDied = Events.Died.Scoped([this](BotController& bot) { OnMemberDied(bot); });
    _playerDeath = zr_EventHandler::onLocalPlayerDeath().Scoped([this] { OnPlayerDeath(); });
    _roundEnd = zr_EventHandler::OnRoundEnd().Scoped([this] { OnGameFinish(); });
    _playerKilled = zr_PlayerHealthManager::onLocalPlayerKilled().Scoped(
        [this](const zr_PlayerHealthManager::DeathReport& death) {
            // Other causes of the player's death are ignored here; only a bot's kill is reported
            // to the feed and credited.
            if (death.Cause == DamageCause::Bot)
                OnLocalPlayerKilled(death.Killer, death.Victim, death.WeaponId, death.KillerTeam,
                                    death.HeadShot);
        });
}

BotsManager::~BotsManager() {
    Dispose();
}

void BotsManager::Start() {
    LoadInitData();
    // On the game manager rather than the process-wide host, so a match left before its first
    // wave spawns nobody into the next scene.
    RoutineContainer::DelayAction(
        _spawnDelay, [this] { SpawnBots(); }, _gameManager.Get());
}

RoomMembersController* BotsManager::RoomMembers() const {
    zr_GameManager* manager = _gameManager.Get();
    return manager ? manager->RoomMembersController() : nullptr;
}

void BotsManager::OnMemberSpawned(BotController& bot) {
    // A respawned bot keeps its member id but has a new object, so the member's body and aim
    // target are handed over at each spawn.
    if (RoomMembersController* members = RoomMembers(); members && bot.RoomMember)
        members->OnMemberSpawned(bot.RoomMember->Id, &bot.gameObject(), bot.AimTarget.Get());
}

void BotsManager::OnMemberDied(BotController& bot) {
    if (RoomMembersController* members = RoomMembers(); members && bot.RoomMember)
        members->OnMemberDied(bot.RoomMember->Id);
}

void BotsManager::SpawnBots() {
    // Loops over a copy, so a listener that changes InitData during a spawn cannot invalidate the
    // iteration. The copied pointers still share the same records.
    for (const auto& initData : std::vector(InitData)) SpawnBot(initData, true);
}

BotController* BotsManager::SpawnBot(const std::shared_ptr<BotInitData>& initData, bool onStart) {
    zr_GameManager* manager = _gameManager.Get();
    if (!manager || !initData || !initData->RoomMember) return nullptr;
    // Comes before the Spawned event, whose handler looks the member up by id.
    if (RoomMembersController* members = RoomMembers()) members->TryAdd(initData->RoomMember);
    const RoomMember& member = *initData->RoomMember;
    const std::string path = GetTemplate(member.IsPlayerAlly);
    auto prefab = Resources::LoadPrefab(path);
    if (!prefab) {
        Log::Error("[BotsManager::SpawnBot] No bot template \"" + path + "\"");
        return nullptr;
    }
    // Without a spawn point the bot appears at the world origin, unrotated.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    if (const GameObject* point = initData->SpawnPoint.Get()) {
        position = point->transform().position();
        rotation = point->transform().rotation();
    }
    GameObject* object = prefab->Instantiate(position, rotation);
    BotController* bot = object ? object->GetComponent<BotController>() : nullptr;
    // Bullets tell a shooter's own body by the object's name.
    if (object) object->SetName(member.Name);
    if (!bot) {
        Log::Error("[BotsManager::SpawnBot] The template \"" + path + "\" has no BotController");
        if (object) Object::Destroy(object);
        return nullptr;
    }
    ZOLTPlayer record;
    record.Actor = object;
    record.Name = member.Name;
    record.Team = member.Team;
    record.isRealPlayer = false;
    record.isAlive = true;
    // Has to come before Init: the gun's Init looks this record up by name to put it in its
    // bullets.
    manager->OnRemoteActorChange(member.Name, record, true);
    bot->Init(*this, initData);
    // Subscribed after Init, so the bot's own parts, which subscribe during Init, hear of the
    // death before the manager does. The key is the instance id because a respawned bot has the
    // same member and name but needs its own entry.
    _deathSubscriptions[bot->GetInstanceID()] =
        bot->Died.Scoped([this](BotController& dead) { OnBotDeath(dead); });
    Events.FireSpawned(*bot, onStart);
    // The bot joins the list only after the Spawned event, so listeners of that event do not find
    // it in Bots yet.
    Bots.emplace_back(bot);
    return bot;
}

// Draws at random up to kMaxNameDraws times and stops at the first unused name, which is then
// marked as used. If all 21 draws hit used names, one further draw is returned unchecked, so two
// bots can share a name when many are taken.
std::string BotsManager::GetName() {
    const auto& names = RandomBotNames();
    const int count = static_cast<int>(names.size());
    std::string name;
    for (int draw = 0; draw < kMaxNameDraws; ++draw) {
        name = std::string(names[static_cast<std::size_t>(Random::Range(0, count))]);
        if (!_usedNames.contains(name)) break;
    }
    if (!_usedNames.contains(name)) {
        _usedNames.insert(name);
        return name;
    }
    return std::string(names[static_cast<std::size_t>(Random::Range(0, count))]);
}

std::shared_ptr<RoomMember> BotsManager::NewMember(Team team, bool isPlayerAlly) {
    std::string name = GetName();
    // The counter is raised before use, so each new member gets an id one above the last. A
    // respawn reuses the member and takes no new id.
    return std::make_shared<RoomMember>(std::move(name), team, ++IdCounter, true, isPlayerAlly);
}

void BotsManager::SetBotKill(int killerId) {
    Events.FireKilled(killerId);
}

void BotsManager::SetBotKill(std::string_view killerName) {
    // Bots holds living bots only, so a killer who has died and not yet returned matches nothing
    // and no kill is raised. Where two share a name, the first in the list gets the kill.
    for (const auto& handle : Bots)
        if (BotController* bot = handle.Get();
            bot && bot->RoomMember && bot->RoomMember->Name == killerName) {
            SetBotKill(bot->RoomMember->Id);
            return;
        }
}

void BotsManager::OnBotDeath(BotController& dead) {
    _deathSubscriptions.erase(dead.GetInstanceID());
    // Removed before the event, so its listeners see only the bots still alive; handles whose
    // object has gone are dropped in the same pass.
    std::erase_if(Bots, [&](const Handle<BotController>& bot) { return bot.Get() == &dead || !bot; });
    Events.FireDied(dead);
    if (dead.RoomMember) ResetSomeonesTarget(*dead.RoomMember);
}

void BotsManager::ResetSomeonesTarget(const RoomMember& deadTarget) {
    // A copy again, so that changes to Bots while targets are being reset do not disturb the loop.
    // Each bot is offered the dead member and its target controller decides whether that concerns
    // it.
    for (const auto& handle : std::vector(Bots))
        if (BotController* bot = handle.Get(); bot && bot->BehaviourController)
            bot->BehaviourController->TargetController.TryReset(deadTarget);
}

void BotsManager::OnPlayerDeath() {
    zr_GameManager* manager = _gameManager.Get();
    if (manager && manager->PlayerRoomMember()) ResetSomeonesTarget(*manager->PlayerRoomMember());
}

void BotsManager::OnLocalPlayerKilled(const std::string& killer, const std::string& victim, int weaponId,
                                      Team killerTeam, bool headShot) {
    KillFeed::SendKillMessage(killer, victim, weaponId, static_cast<int>(killerTeam), headShot);
    SetBotKill(std::string_view(killer));
}

void BotsManager::OnGameFinish() {
    zr_GameManager* manager = _gameManager.Get();
    // The routines are stopped before the queue is cleared because their handles are kept only in
    // its entries.
    for (const BotRespawnWaiter& waiter : Dead)
        if (manager) manager->StopRoutine(waiter.Waiting);
    Dead.clear();
}

void BotsManager::WaitForRespawn(BotController& dead) {
    zr_GameManager* manager = _gameManager.Get();
    if (!manager) return;
    RoutineHandle waiting = manager->StartRoutine(RespawnAfter(zr_GameData::Instance()->PlayerRespawnTime));
    // Entries are added at the back and Respawn takes the front. With the same wait for each, the
    // bot that died first returns first: deaths at 0 and 2 s with a wait of 5 s come back at 5 and
    // 7 s.
    Dead.push_back({&dead, waiting});
}

Routine BotsManager::RespawnAfter(float seconds) {
    co_await Seconds{seconds};
    Respawn();
}

void BotsManager::Respawn() {
    if (Dead.empty()) return;
    Handle<BotController> waiting = Dead.front().BotController;
    // Taken off the queue before the checks, so an entry whose body has already been removed uses
    // up its turn and brings nobody back.
    Dead.pop_front();
    BotController* dead = waiting.Get();
    if (!dead || !dead->InitData) return;
    dead->InitData->SpawnPoint = NextSpawnPoint(*dead->InitData);
    SpawnBot(dead->InitData, false);
    // The old body goes last because its InitData is still needed for the spawn; the new bot then
    // shares that record.
    Object::Destroy(&dead->gameObject());
}

std::shared_ptr<const BotTiersContainer> BotsManager::LoadTiers() {
    const std::string& path = zr_GameData::Instance()->BotTiersContainer;
    // An empty path is not passed to the loader; it ends in the same error and a null result as a
    // failed load.
    auto tiers = path.empty() ? nullptr : Resources::Load<BotTiersContainer>(path);
    if (!tiers) Log::Error("[BotsManager] No bot tiers \"" + path + "\"");
    return tiers;
}

std::shared_ptr<BotBehaviourSet> BotsManager::LoadBehaviourSet(BotBehaviourType type) {
    const std::string path = BotBehaviourSetPath(type);
    auto set = DataAssets::Load<BotBehaviourSet>(path);
    if (!set) Log::Error("[BotsManager] No behaviour set \"" + path + "\"");
    return set;
}

SpawnPointsManager* BotsManager::SpawnPoints() const {
    zr_GameManager* manager = _gameManager.Get();
    return manager ? manager->SpawnPointsManager() : nullptr;
}

void BotsManager::AddSideBots(int count, Team team, bool isPlayerAlly) {
    auto container = LoadTiers();
    auto behaviour = LoadBehaviourSet(BotBehaviourType::Aggressive);
    if (!container || !behaviour) return;
    // The pointers lead into the container's table, so `container` must stay alive until the loop
    // has copied the tiers it draws.
    const std::vector<const BotTier*> tiers =
        container->GetTiersData(InventorySystem::Instance().MaxPurchasedWeaponTier());
    // The draw below needs at least one tier to index.
    if (tiers.empty()) {
        Log::Error("[BotsManager::LoadInitData] The bot tiers have no tier to draw from");
        return;
    }
    for (int i = 0; i < count; ++i) {
        auto initData = std::make_shared<BotInitData>();
        initData->TierData =
            *tiers[static_cast<std::size_t>(Random::Range(0, static_cast<int>(tiers.size())))];
        // All bots of the call share this one set, so it must not be changed for a single bot.
        initData->BehaviourSet = behaviour;
        initData->RoomMember = NewMember(team, isPlayerAlly);
        initData->SpawnPoint = NextSpawnPoint(*initData);
        InitData.push_back(std::move(initData));
    }
}

GameObject* BotsManager::NextSpawnPoint(const BotInitData& initData) {
    // Returns the point the data already holds, so a respawn through here reuses the old place; a
    // new record holds none yet and gets null.
    return initData.SpawnPoint.Get();
}

void BotsManager::RemoveBodyLater(BotController& dead) {
    zr_GameManager* manager = _gameManager.Get();
    if (!manager) return;
    // The body stays for as long as a respawn takes, since both waits use PlayerRespawnTime.
    manager->StartRoutine(RemoveAfter(&dead.gameObject(), zr_GameData::Instance()->PlayerRespawnTime));
}

void BotsManager::Dispose() {
    // Makes a second call harmless, as the destructor calls Dispose even when the owner has done
    // so earlier.
    if (_disposed) return;
    _disposed = true;
    _playerDeath.Reset();
    _playerKilled.Reset();
    _roundEnd.Reset();
    _memberSpawned.Reset();
    _memberDied.Reset();
    // Bots still alive no longer report their deaths to this manager after this.
    _deathSubscriptions.clear();
    if (StatsController) StatsController->Dispose();
}

}  // namespace zr
