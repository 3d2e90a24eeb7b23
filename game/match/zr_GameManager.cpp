/*
 * Drives one match from scene load to teardown. Awake prepares the room and the local player's
 * record, Start spawns the player and either counts down or begins play, and FinishMatch closes
 * the match on the clock or on request. A mode logic joins through IsGameMode, which then builds
 * the bots and room members around it; the spawn and this registration may come in either order.
 * Listeners follow along through MatchStateChanged and the zr_EventHandler calls.
 */
#include "game/match/zr_GameManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/match/BattleData.h"
#include "game/match/IGameModeLogic.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/RoomMembersController.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "kit/killfeed/KillFeed.h"
#include "kit/room/OfflineRoom.h"
#include "kit/room/RoomMenu.h"
#include "kit/timer/MatchTimer.h"

namespace zr {
namespace {

Handle<zr_GameManager>& InstanceSlot() {
    static Handle<zr_GameManager> slot;
    return slot;
}

// Held outside the instance, so one installation serves each later match in the process. It may be
// empty, and IsGameMode tests it before the call.
zr_GameManager::BotsManagerFactory& Factory() {
    static zr_GameManager::BotsManagerFactory factory;
    return factory;
}

zr_GameManager::ResultsScreen& Results() {
    static zr_GameManager::ResultsScreen show;
    return show;
}

}  // namespace

void zr_GameManager::SetResultsScreen(ResultsScreen show) { Results() = std::move(show); }

void zr_GameManager::SetBotsManagerFactory(BotsManagerFactory factory) { Factory() = std::move(factory); }

zr_GameManager* zr_GameManager::Instance() { return InstanceSlot().Get(); }

zr_GameManager::zr_GameManager() = default;
zr_GameManager::~zr_GameManager() = default;

Team zr_GameManager::PlayerTeamFor(GameMode mode) { return mode == GameMode::FFA ? Team::All : Team::Team1; }

void zr_GameManager::Deserialize(const FieldReader& in) {
    in.Read("spawnPlayerOnStart", _spawnPlayerOnStart);
    in.Ref("matchTimer", _matchTimer);
}

void zr_GameManager::SetMatchTimer(MatchTimer* timer) { _matchTimer = timer; }

// Start relies on what is set up here: the mode picks the player's team, the room supplies the
// match time, and SpawnPlayer fills in the record added at the end.
void zr_GameManager::Awake() {
    InstanceSlot() = this;
    // Each match's feed is its own: one process playing match after match keeps no old kills.
    KillFeed::Clear();
    _mode = BattleData::currentGameMode;
    RoomMenu::SetWeaponCameraFov(zr_GameData::Instance()->DefaultSettings.DefaultWeaponFoV);
    OfflineRoomProperties::CreateForBattle(kLocalPlayerName, true);
    // Has to be the first record, because LocalZOLTPlayer returns the front of the list.
    _players.push_back(std::make_unique<ZOLTPlayer>());
    _players.front()->Name = std::string(kLocalPlayerName);
    _players.front()->ActorView = kLocalPlayerViewID;
}

// The player is spawned before the countdown, so it already stands in the map while the state is
// still Starting. With the countdown switched off or CountDownTime at 0, play begins within this
// call.
void zr_GameManager::Start() {
    if (_spawnPlayerOnStart) SpawnPlayer(PlayerTeamFor(_mode));
    const zr_GameData& data = *zr_GameData::Instance();
    if (data.useCountDownOnStart && data.CountDownTime > 0) {
        const auto seconds = static_cast<float>(data.CountDownTime);
        if (MatchTimer* timer = _matchTimer.Get()) timer->StartCountDown(seconds, MatchSeconds());
        StartRoutine(CountDownThenPlay(seconds));
    } else
        StartPlaying();
}

// Bots and room members exist only once a mode logic has registered, so each is tested before it
// is disposed of.
void zr_GameManager::OnDestroy() {
    if (_bots.dispose) _bots.dispose();
    _bots = {};
    if (_roomMembers) _roomMembers->Dispose();
    _roomMembers.reset();
    _timerFinished.Reset();
    OfflineRoom::Leave();
    // Cleared only while it still points here, so a manager that has since registered itself is
    // not wiped out.
    if (InstanceSlot() == this) InstanceSlot().Reset();
}

// This wait, not the clock's display, decides when play starts, so a scene without a MatchTimer
// still counts down.
Routine zr_GameManager::CountDownThenPlay(float seconds) {
    co_await Seconds{seconds};
    StartPlaying();
}

void zr_GameManager::StartPlaying() {
    SetState(MatchState::Playing);
    _playStartTime = Engine::Current().time().time;
    MatchTimer* timer = _matchTimer.Get();
    if (!timer) return;
    // Subscribed before the clock starts, so its finish cannot be missed. The lambda captures
    // this, which is why OnDestroy resets the subscription.
    _timerFinished = timer->onFinish.Scoped([this] { FinishMatch(MatchEndReason::Time); });
    timer->StartTimer(MatchSeconds());
}

float zr_GameManager::MatchSeconds() {
    const OfflineRoom* room = OfflineRoom::Current();
    return static_cast<float>(room ? room->CustomProperties.GetInt(OfflineRoomProperties::TimeKey)
                                   : OfflineRoomProperties::MatchTime());
}

// Setting the current state again raises nothing. The field changes before the event, so listeners
// that ask the manager see the new state.
void zr_GameManager::SetState(MatchState state) {
    if (_state == state) return;
    _state = state;
    MatchStateChanged.Raise(state);
}

// The order matters to listeners: the round-end and win events still see GameFinish false, while
// the logic's OnMatchFinished and everything after it see it true. EndData comes after
// OnMatchFinished because it reads the final text settled there. The state changes last, once the
// results have been handed over.
void zr_GameManager::FinishMatch(MatchEndReason reason) {
    if (GameFinish) return;
    if (MatchTimer* timer = _matchTimer.Get()) timer->StopTimer();
    zr_EventHandler::CallRoundEnd();
    zr_EventHandler::CallWinRound(_logic && _logic->IsLocalPlayerWinner());
    GameFinish = true;
    if (_logic) _logic->OnMatchFinished();
    const MatchEndData end = EndData(reason);
    zr_EventHandler::CallMatchEnded(end);
    if (Results()) Results()(end);
    SetState(MatchState::Finishing);
}

double zr_GameManager::PlayedSeconds() const {
    return _playStartTime < 0 ? 0.0 : Engine::Current().time().time - _playStartTime;
}

MatchEndData zr_GameManager::EndData(MatchEndReason reason) const {
    MatchEndData data;
    data.mode = _mode;
    data.reason = reason;
    data.localPlayerWon = _logic && _logic->IsLocalPlayerWinner();
    data.finalText = _logic ? _logic->FinalText() : std::string();
    data.playedSeconds = PlayedSeconds();
    // Without a room the kills, deaths and score keep the defaults of MatchEndData.
    if (const OfflineRoom* room = OfflineRoom::Current()) {
        const RoomProperties& player = room->LocalPlayer().CustomProperties;
        data.kills = player.GetInt(OfflineRoomProperties::KillsKey);
        data.deaths = player.GetInt(OfflineRoomProperties::DeathsKey);
        data.score = player.GetInt(OfflineRoomProperties::ScoreKey);
    }
    return data;
}

zr::SpawnPointsManager* zr_GameManager::SpawnPointsManager() const {
    return Engine::Current().FindObjectOfType<zr::SpawnPointsManager>();
}

// Also serves respawns: the new object replaces the old one in the same record. Only Team2 uses
// the Player2 template; Team1 and All both use Player1.
bool zr_GameManager::SpawnPlayer(Team team) {
    const zr_GameData& data = *zr_GameData::Instance();
    const std::string& path = team == Team::Team2 ? data.Player2 : data.Player1;
    auto prefab = path.empty() ? nullptr : Resources::LoadPrefab(path);
    if (!prefab) {
        Log::Error("[zr_GameManager::SpawnPlayer] No player template for " + std::string(TeamName(team)) +
                   (path.empty() ? std::string() : " at \"" + path + "\""));
        return false;
    }
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    if (zr::SpawnPointsManager* points = SpawnPointsManager()) {
        SpawnPoint* point = points->GetPlayerSpawnPoint(_mode, team);
        // Tries the team's own point, then a random one; if both are null the player appears at
        // the origin, unrotated.
        if (!point) point = points->RandomSpawnPoint();
        if (point) {
            position = point->transform().position();
            rotation = point->transform().rotation();
        }
    }
    GameObject* player = prefab->Instantiate(position, rotation);
    if (!player) return false;
    // Recorded before the spawn event, so its listeners already find the player alive and its
    // record filled.
    RecordLocalPlayer(*player, team);
    zr_EventHandler::CallLocalSpawn();
    return true;
}

// Needs the record that Awake adds, since it is dereferenced unchecked.
void zr_GameManager::RecordLocalPlayer(GameObject& player, Team team) {
    _localPlayer = &player;
    _localAlive = true;
    _localTeam = team;
    ZOLTPlayer& record = *LocalZOLTPlayer();
    record.Actor = &player;
    record.AimPosition = &player;
    record.Team = team;
    record.isRealPlayer = true;
    record.isAlive = true;
    // The room member is made on the first spawn and reused afterwards. If no mode logic has
    // registered yet, CreateRoomMembers adds it later.
    if (!_playerRoomMember) {
        _playerRoomMember = std::make_shared<RoomMember>(record.Name, team, kLocalPlayerViewID, false, true);
        if (_roomMembers) _roomMembers->TryAdd(_playerRoomMember);
    }
}

// The flag lets one life raise one death, however often this is called before the next spawn.
void zr_GameManager::LocalPlayerDied() {
    if (!_localAlive) return;
    _localAlive = false;
    if (ZOLTPlayer* record = LocalZOLTPlayer()) record->isAlive = false;
    zr_EventHandler::CallLocalDeath();
}

ZOLTPlayer* zr_GameManager::GetZOLTPlayer(std::string_view name) {
    for (auto& player : _players)
        if (player->Name == name) return player.get();
    return nullptr;
}

void zr_GameManager::OnRemoteActorChange(const std::string& name, const ZOLTPlayer& record, bool spawning) {
    ZOLTPlayer* existing = GetZOLTPlayer(name);
    if (!spawning) {
        if (existing) existing->isAlive = false;
        return;
    }
    // Each record has its own heap allocation, so pointers handed out earlier stay valid when the
    // list grows; a known participant is overwritten in place for the same reason.
    if (!existing) existing = _players.emplace_back(std::make_unique<ZOLTPlayer>()).get();
    *existing = record;
    // Set after the copy, which would otherwise leave the name carried by the incoming record and
    // break later lookups.
    existing->Name = name;
}

// A logic for another mode is turned down silently, so several may try in turn. Registering the
// same logic twice returns true without building bots or members again.
bool zr_GameManager::IsGameMode(GameMode mode, IGameModeLogic* logic) {
    if (mode != _mode) return false;
    if (_logic) {
        if (_logic == logic) return true;
        Log::Error("A GameMode has been assigned before, only 1 game mode can be assigned per match.");
        return false;
    }
    _logic = logic;
    // Runs after _logic is set, so the factory can already reach the logic through the manager,
    // and before CreateRoomMembers, which passes the bots manager on.
    if (Factory()) _bots = Factory()(*this, mode);
    CreateRoomMembers();
    return true;
}

void zr_GameManager::CreateRoomMembers() {
    _roomMembers = std::make_unique<zr::RoomMembersController>(this, _bots.manager.get(), _mode);
    if (_playerRoomMember) _roomMembers->TryAdd(_playerRoomMember);
    // The player may have spawned before the mode's logic registered: catch its member up.
    if (_playerRoomMember && IsLocalPlayerAlive()) _roomMembers->OnPlayerSpawned();
}

// Points meant for another mode, or arriving before a logic has registered, are dropped.
void zr_GameManager::SetPoint(int points, GameMode mode, Team team) {
    if (_logic && mode == _mode) _logic->SetPoint(points, team);
}

}  // namespace zr
