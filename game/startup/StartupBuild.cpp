/*
 * Answers from the game settings, and says no when there are none.
 */
#include "game/startup/StartupBuild.h"

#include "game/config/GameSettings.h"

namespace zr {

bool StartupBuild::IsTest() {
    const GameSettings* settings = GameSettings::Instance();
    return settings && settings->IsTest;
}

}  // namespace zr
