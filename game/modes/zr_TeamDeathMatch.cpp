/*
 * Scores a team match through the room's properties. SetPoint only raises a team's property; the
 * change event subscribed in Start brings control to OnScoreChanged, which compares both scores
 * with the goal and finishes the match. Winner and final text are worked out from the stored
 * scores on request, so they also hold for a match that ends before the goal.
 */
#include "game/modes/zr_TeamDeathMatch.h"

#include "game/match/OfflineRoomProperties.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "kit/room/OfflineRoom.h"

namespace zr {

void zr_TeamDeathMatch::Start() {
    zr_GameManager* manager = zr_GameManager::Instance();
    if (!manager) return;
    const GameMode mode = manager->GetGameMode();
    // Free-for-all and missions have rules of their own; every other mode plays as a team match.
    if (mode == GameMode::FFA || mode == GameMode::MS || !manager->IsGameMode(mode, this)) return;
    // Set only once the mode is accepted; while it is null, SetPoint and OnScoreChanged do
    // nothing.
    _gameManager = manager;
    if (OfflineRoom* room = OfflineRoom::Current())
        _scores = room->CustomProperties.Changed.Scoped([this](const std::string& key) {
            if (key == OfflineRoomProperties::TeamOneScoreKey ||
                key == OfflineRoomProperties::TeamTwoScoreKey)
                OnScoreChanged();
        });
}

// The points argument is ignored: a call is worth one point. Team::None scores nothing, and after
// the finish the scores stay as they were.
void zr_TeamDeathMatch::SetPoint(int, Team team) {
    OfflineRoom* room = OfflineRoom::Current();
    if (!room || !_gameManager || _gameManager->GameFinish) return;
    if (team == Team::Team1) room->CustomProperties.Add(OfflineRoomProperties::TeamOneScoreKey, 1);
    if (team == Team::Team2) room->CustomProperties.Add(OfflineRoomProperties::TeamTwoScoreKey, 1);
}

int zr_TeamDeathMatch::Score(Team team) const {
    const OfflineRoom* room = OfflineRoom::Current();
    if (!room) return 0;
    if (team == Team::Team1) return room->CustomProperties.GetInt(OfflineRoomProperties::TeamOneScoreKey);
    if (team == Team::Team2) return room->CustomProperties.GetInt(OfflineRoomProperties::TeamTwoScoreKey);
    return 0;
}

void zr_TeamDeathMatch::OnScoreChanged() {
    if (!_gameManager || _gameManager->GameFinish) return;
    const OfflineRoom* room = OfflineRoom::Current();
    const int goal = room ? room->CustomProperties.GetInt(OfflineRoomProperties::GoalKey) : 0;
    // Either team is enough: with a goal of 30, scores of 30 and 12 finish the match, 29 and 29 do
    // not.
    if (goal <= Score(Team::Team1) || goal <= Score(Team::Team2))
        _gameManager->FinishMatch(MatchEndReason::Goal);
}

Team zr_TeamDeathMatch::WinnerTeam() const {
    const int one = Score(Team::Team1), two = Score(Team::Team2);
    return one > two ? Team::Team1 : one < two ? Team::Team2 : Team::None;
}

bool zr_TeamDeathMatch::IsLocalPlayerWinner() const {
    const Team winner = WinnerTeam();
    // A tie is ruled out first, so it never counts as a win, whatever team the mode gives the
    // player.
    return winner != Team::None && _gameManager &&
           winner == zr_GameManager::PlayerTeamFor(_gameManager->GetGameMode());
}

std::string zr_TeamDeathMatch::FinalText() const {
    const zr_GameData& data = *zr_GameData::Instance();
    switch (WinnerTeam()) {
        case Team::Team1:
            return data.Team1Name;
        case Team::Team2:
            return data.Team2Name;
        // A tie names no team and gives an empty text.
        default:
            return {};
    }
}

}  // namespace zr
