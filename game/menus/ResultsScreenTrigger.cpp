/*
 * Turns a match's end data into the outcome the results screen reads, and installs the callback
 * that opens the screen with it.
 */
#include "game/menus/ResultsScreenTrigger.h"

#include "game/match/zr_GameManager.h"
#include "game/menus/zr_ResultsScreen.h"

namespace zr {

MatchOutcome OutcomeOf(const MatchEndData& end) {
    MatchOutcome outcome;
    outcome.kills = end.kills;
    outcome.deaths = end.deaths;
    outcome.score = end.score;
    outcome.playedSeconds = end.playedSeconds;
    // A draw cannot come from here: the end data is read just for whether the local player won.
    outcome.result = end.localPlayerWon ? BattleData::MatchResult::Win : BattleData::MatchResult::Lose;
    if (zr_GameManager* manager = zr_GameManager::Instance())
        if (const ZOLTPlayer* player = manager->LocalZOLTPlayer()) outcome.playerName = player->Name;
    outcome.scoreboard = MatchScoreboard::Read();
    return outcome;
}

void InstallResultsScreenTrigger() {
    zr_GameManager::SetResultsScreen([](const MatchEndData& end) { zr_ResultsScreen::Open(OutcomeOf(end)); });
}

}  // namespace zr
