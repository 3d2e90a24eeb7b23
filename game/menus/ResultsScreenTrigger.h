// Opens the results screen when a match ends: the game manager hands over the finished match,
// and the screen gets the player's figures and result from it.
#pragma once

#include "game/match/MatchEndData.h"
#include "game/menus/MatchOutcome.h"

namespace zr {

// The results screen's view of a finished match: a win when the player's side won, else a loss.
MatchOutcome OutcomeOf(const MatchEndData& end);
// Makes every match's end open the results screen.
void InstallResultsScreenTrigger();

}  // namespace zr
