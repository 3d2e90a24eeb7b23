/*
 * Follows the kill counts of a free-for-all match and ends it at the room's goal. A change of the
 * player's kills property, subscribed in Start, and SetPoint both lead to ScoreCheck, which sets
 * the final text and then finishes the match. No count is kept here: each check reads the room and
 * the bots' statistics afresh.
 */
#include "game/modes/zr_FreeForAll.h"

#include <algorithm>

#include "game/bots/BotsManager.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/zr_GameManager.h"
#include "kit/room/OfflineRoom.h"

namespace zr {

void zr_FreeForAll::Start() {
    zr_GameManager* manager = zr_GameManager::Instance();
    // In any other mode _gameManager stays null, and ScoreCheck then returns at once.
    if (!manager || !manager->IsGameMode(GameMode::FFA, this)) return;
    _gameManager = manager;
    if (OfflineRoom* room = OfflineRoom::Current())
        _playerKills = room->LocalPlayer().CustomProperties.Changed.Scoped([this](const std::string& key) {
            if (key == OfflineRoomProperties::KillsKey) ScoreCheck();
        });
}

void zr_FreeForAll::SetPoint(int, Team) {
    ScoreCheck();
}

int zr_FreeForAll::PlayerKills() const {
    const OfflineRoom* room = OfflineRoom::Current();
    return room ? room->LocalPlayer().CustomProperties.GetInt(OfflineRoomProperties::KillsKey) : 0;
}

int zr_FreeForAll::LeaderKills() const {
    const BotsManager* bots = _gameManager ? _gameManager->BotsManager() : nullptr;
    const BotStats* leader = bots ? bots->StatsController->GetKillsLeader() : nullptr;
    return leader ? leader->Kills : 0;
}

void zr_FreeForAll::ScoreCheck() {
    if (!_gameManager || _gameManager->GameFinish) return;
    const OfflineRoom* room = OfflineRoom::Current();
    const int goal = room ? room->CustomProperties.GetInt(OfflineRoomProperties::GoalKey) : 0;
    if (std::max(PlayerKills(), LeaderKills()) < goal) return;
    // The text is set before the match is finished, so it is already there when the end is
    // announced.
    SetFinalText();
    _gameManager->FinishMatch(MatchEndReason::Goal);
}

void zr_FreeForAll::SetFinalText() {
    const BotsManager* bots = _gameManager ? _gameManager->BotsManager() : nullptr;
    const BotStats* leader = bots ? bots->StatsController->GetKillsLeader() : nullptr;
    if (leader && leader->RoomMember && leader->Kills > PlayerKills())
        _finalText = leader->RoomMember->Name;
    else if (const ZOLTPlayer* player = _gameManager ? _gameManager->LocalZOLTPlayer() : nullptr)
        _finalText = player->Name;
}

void zr_FreeForAll::OnMatchFinished() {
    // A match that ended before the goal has no text yet; one set by ScoreCheck is kept.
    if (_finalText.empty()) SetFinalText();
}

bool zr_FreeForAll::IsLocalPlayerWinner() const {
    return PlayerKills() > LeaderKills();
}

}  // namespace zr
