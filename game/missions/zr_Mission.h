// The rules of a mission: every bot its spawn points hold must die. The last one's death wins it
// and records it as completed on the map; the player's death loses it, and so does the clock
// (the match timer ends the match without a winner). The mission ends once; later calls do
// nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/match/IGameModeLogic.h"

namespace zr {

class MissionSpawnPointsManager;
class zr_GameManager;

class zr_Mission : public Component, public IGameModeLogic {
public:
    // The mission logic of the match scene, or null.
    static zr_Mission* Instance();

    Handle<MissionSpawnPointsManager> SpawnPointsManager;

    void FinishGame(bool isWin);
    bool isLocalPlayerWinner() const { return _isWin; }
    bool isFinished() const { return _isFinish; }
    int enemiesAmount() const { return _enemiesAmount; }

    void SetPoint(int, Team) override {}
    void OnMatchFinished() override;
    bool IsLocalPlayerWinner() const override { return _isWin; }
    std::string FinalText() const override;
    int EnemiesLeft() const override { return _enemiesAmount - _deaths; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDeathsCounterChanged(int value);
    void OnPlayerDeath();
    // A death is still being handled (its count, the killer's kill and score) when its event is
    // heard; the mission ends once that is done, so its end counts them.
    Routine EndAtEndOfFrame(bool isWin);

    zr_GameManager* _gameManager = nullptr;
    int _enemiesAmount = 0;
    int _deaths = 0;
    bool _isWin = false;
    bool _isFinish = false;
    Subscription _deathsChanged;
    Subscription _playerDeath;
};

}  // namespace zr
