/*
 * Decides when to ask for a rating, from the build's store, the kind of device, the stored answer
 * and the match count, then calls an opener installed from outside. The answer is cached after the
 * first read.
 */
#include "game/config/RateUsData.h"

#include <optional>

#include "engine/core/StaticState.h"
#include "engine/prefs/Prefs.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameOptions.h"
#include "game/config/GameSettings.h"
#include "game/storage/DataStorage.h"

namespace zr {
namespace {

struct RateState {
    std::optional<bool> wasRated;  // read from the store at first use
    std::function<void()> openWindow;
};

RateState& State() {
    static RateState* state = [] {
        auto* s = new RateState();
        StaticState::Register([] { State() = RateState{}; });
        // Emptying the cache makes the next WasRated read the store again.
        DataStorage::RegisterReload([] { State().wasRated.reset(); });
        return s;
    }();
    return *state;
}

bool IsRatingMatch(int battleCount) {
    // True at 3, 6, 15, 30, 45 and so on; the test above 1 keeps out 0, which also divides by 15.
    return battleCount == 3 || battleCount == 6 || (battleCount > 1 && battleCount % 15 == 0);
}

}  // namespace

bool RateUsData::WasRated() {
    RateState& state = State();
    if (!state.wasRated) state.wasRated = Prefs::GetInt(WAS_RATED_KEY, 0) == 1;
    return *state.wasRated;
}

void RateUsData::SetWasRated() {
    State().wasRated = true;
    Prefs::SetInt(WAS_RATED_KEY, 1);
}

bool RateUsData::IsNeedShow() {
    if (GameSettings::Instance()->Store == Store::GamePush) return false;
    if (WasRated() || !DefineHelper::IsMobilePlatform()) return false;
    return IsRatingMatch(GameOptions::BattleCount());
}

bool RateUsData::TryShowWindow() {
    if (!IsNeedShow()) return false;
    if (State().openWindow) State().openWindow();
    return true;
}

void RateUsData::SetWindowOpener(std::function<void()> open) { State().openWindow = std::move(open); }

}  // namespace zr
