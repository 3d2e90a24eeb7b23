// Where a match is: counting down to the start, being played, waiting (between rounds, or for
// players) or finishing (results on screen).
#pragma once

namespace zr {

enum class MatchState { Starting = 0, Playing = 1, Waiting = 2, Finishing = 3 };

}  // namespace zr
