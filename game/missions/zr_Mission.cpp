#include "game/missions/zr_Mission.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticState.h"
#include "game/bots/BotsManager.h"
#include "game/match/BattleData.h"
#include "game/match/MissionManager.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/missions/MissionSpawnPointsManager.h"

namespace zr {
namespace {

Handle<zr_Mission>& Current() {
    static Handle<zr_Mission>* slot = [] {
        auto* s = new Handle<zr_Mission>();
        StaticState::Register([] { Current().Reset(); });
        return s;
    }();
    return *slot;
}

}  // namespace

zr_Mission* zr_Mission::Instance() {
    return Current().Get();
}

void zr_Mission::Start() {
    Current() = this;
    zr_GameManager* manager = zr_GameManager::Instance();
    // Registering makes the bots manager, which takes the start points of this mission.
    if (!manager || !manager->IsGameMode(GameMode::MS, this)) return;
    _gameManager = manager;
    if (!SpawnPointsManager)
        SpawnPointsManager = Engine::Current().FindObjectOfType<MissionSpawnPointsManager>();
    BotsManager* bots = manager->BotsManager();
    if (!bots || !SpawnPointsManager) return;
    _deathsChanged =
        bots->Events.DeathsCounterChanged.Scoped([this](int value) { OnDeathsCounterChanged(value); });
    if (SpawnPointsManager->Init(bots->Events, BattleData::currentMissionNumber))
        _enemiesAmount = static_cast<int>(SpawnPointsManager->CurrentContainer->SpawnPoints.size());
    _playerDeath = zr_EventHandler::onLocalPlayerDeath().Scoped([this] { OnPlayerDeath(); });
}

void zr_Mission::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

void zr_Mission::OnDeathsCounterChanged(int value) {
    _deaths = value;
    if (value < _enemiesAmount) return;
    // Won from now on: the player dying in the same frame does not lose it.
    _deathsChanged.Reset();
    _playerDeath.Reset();
    StartRoutine(EndAtEndOfFrame(true));
}

void zr_Mission::OnPlayerDeath() {
    // Lost from now on: the last bot dying in the same frame does not win it.
    _deathsChanged.Reset();
    _playerDeath.Reset();
    StartRoutine(EndAtEndOfFrame(false));
}

Routine zr_Mission::EndAtEndOfFrame(bool isWin) {
    co_await EndOfFrame{};
    FinishGame(isWin);
}

void zr_Mission::FinishGame(bool isWin) {
    if (_isFinish) return;
    _isFinish = true;
    _isWin = isWin;
    _deathsChanged.Reset();
    _playerDeath.Reset();
    if (isWin) MissionManager::CompleteMission(BattleData::currentMapIndex, BattleData::currentMissionNumber);
    if (_gameManager) _gameManager->FinishMatch(isWin ? MatchEndReason::Goal : MatchEndReason::PlayerDeath);
}

void zr_Mission::OnMatchFinished() {
    // Out of time: the mission is lost, and nothing after the end changes that.
    _isFinish = true;
    _deathsChanged.Reset();
    _playerDeath.Reset();
}

// As in a team match: the player's team on a win, the other on a loss.
std::string zr_Mission::FinalText() const {
    const zr_GameData& data = *zr_GameData::Instance();
    return _isWin ? data.Team1Name : data.Team2Name;
}

}  // namespace zr
