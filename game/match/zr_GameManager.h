// The match's game manager, one per map scene: sets up the offline room of the battle, runs the
// match state from the start countdown to the end, spawns the local player at a spawn point,
// keeps every participant's kit record by name, and holds the match's game-mode logic with its
// bots manager and room members.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/match/GameMode.h"
#include "game/match/MatchEndData.h"
#include "game/match/MatchState.h"
#include "game/match/RoomMember.h"
#include "game/match/Team.h"
#include "game/match/ZOLTPlayer.h"

namespace zr {

class BotsManager;
class FieldReader;
class IGameModeLogic;
class MatchTimer;
class RoomMembersController;
class SpawnPointsManager;

class zr_GameManager : public Component {
public:
    static constexpr int kLocalPlayerViewID = 1001;
    static constexpr std::string_view kLocalPlayerName = "Player";

    // What the bots module hands back for a match: the manager and how to dispose of it when
    // the match scene goes.
    struct BotsManagerHandle {
        std::shared_ptr<zr::BotsManager> manager;
        std::function<void()> dispose;
    };
    using BotsManagerFactory = std::function<BotsManagerHandle(zr_GameManager& gameManager, GameMode mode)>;
    // Installed by the bots module; without one a match has no bots.
    static void SetBotsManagerFactory(BotsManagerFactory factory);
    // Shows the results of a finished match (and records BattleData's result); installed by the
    // menus. Without one a match ends without a results screen.
    using ResultsScreen = std::function<void(const MatchEndData&)>;
    static void SetResultsScreen(ResultsScreen show);

    // The game manager of the current match scene, or null.
    static zr_GameManager* Instance();

    zr_GameManager();
    ~zr_GameManager() override;

    MatchState GetMatchState() const { return _state; }
    // Moves the match to `state` (a round break waits for players, say); raises the change.
    void SetMatchState(MatchState state) { SetState(state); }
    // Playing and not finished: guns take input, bots act.
    bool IsGameStarted() const { return _state == MatchState::Playing && !GameFinish; }
    bool GameFinish = false;
    int HeadShots = 0;
    Event<MatchState> MatchStateChanged;

    GameMode GetGameMode() const { return _mode; }
    int LocalPlayerViewID() const { return kLocalPlayerViewID; }
    GameObject* LocalPlayer() const { return _localPlayer.Get(); }
    bool IsLocalPlayerAlive() const { return _localAlive && _localPlayer; }
    Team LocalPlayerTeam() const { return _localTeam; }
    // The team the local player plays in this mode: All in free-for-all, else Team1.
    static Team PlayerTeamFor(GameMode mode);

    zr::SpawnPointsManager* SpawnPointsManager() const;
    zr::RoomMembersController* RoomMembersController() const { return _roomMembers.get(); }
    zr::BotsManager* BotsManager() const { return _bots.manager.get(); }
    const std::shared_ptr<RoomMember>& PlayerRoomMember() const { return _playerRoomMember; }

    // Places the local player of `team` at its spawn point (a common point, else the origin,
    // when the map has none for it). False, logged, when the team's template cannot be made.
    bool SpawnPlayer(Team team);
    // The local player is dead: the flag is cleared, its record marked, the death raised.
    void LocalPlayerDied();

    // Records of the participants, by name; null for an unknown name.
    ZOLTPlayer* GetZOLTPlayer(std::string_view name);
    ZOLTPlayer* LocalZOLTPlayer() { return _players.empty() ? nullptr : _players.front().get(); }
    // A remote participant (a bot) appeared (spawning) or left: its record is added or updated
    // in place, or marked not alive. Records live as long as the match, so shots keep them.
    void OnRemoteActorChange(const std::string& name, const ZOLTPlayer& record, bool spawning);

    // Registers the match's mode logic: the first whose mode is the room's becomes it and gets
    // the bots manager and room members; a second one is refused (logged). True when `logic`
    // is the match's logic.
    bool IsGameMode(GameMode mode, IGameModeLogic* logic);
    // Hands a point to the mode logic when the room plays `mode`.
    void SetPoint(int points, GameMode mode, Team team);

    // Ends the match, once: the round-end event (bots stop, respawns are cancelled), the win
    // event with the mode's winner, GameFinish, the mode settles its final text, then the match's
    // end is announced (OnMatchEnded: the results screen) and the state becomes Finishing.
    void FinishMatch(MatchEndReason reason = MatchEndReason::Goal);
    // The mode logic of the match, or null before one registered.
    IGameModeLogic* GameModeLogic() const { return _logic; }
    // Game seconds since play started (0 before).
    double PlayedSeconds() const;

    // The clock that ends the match, for scenes built in code.
    void SetMatchTimer(MatchTimer* timer);
    // Whether Start spawns the local player (scenes built in code may have bots only).
    void SetSpawnPlayerOnStart(bool spawn) { _spawnPlayerOnStart = spawn; }

    // Fields: "spawnPlayerOnStart" (default true), "matchTimer" (path of a MatchTimer).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine CountDownThenPlay(float seconds);
    // The room's match time.
    static float MatchSeconds();
    void SetState(MatchState state);
    void StartPlaying();
    void CreateRoomMembers();
    void RecordLocalPlayer(GameObject& player, Team team);
    MatchEndData EndData(MatchEndReason reason) const;

    GameMode _mode = GameMode::FFA;
    MatchState _state = MatchState::Starting;
    bool _spawnPlayerOnStart = true;
    Handle<MatchTimer> _matchTimer;
    Subscription _timerFinished;
    Handle<GameObject> _localPlayer;
    bool _localAlive = false;
    double _playStartTime = -1;
    Team _localTeam = Team::None;
    std::vector<std::unique_ptr<ZOLTPlayer>> _players;  // the local player's first
    std::shared_ptr<RoomMember> _playerRoomMember;
    IGameModeLogic* _logic = nullptr;
    BotsManagerHandle _bots;
    std::unique_ptr<zr::RoomMembersController> _roomMembers;
};

}  // namespace zr
