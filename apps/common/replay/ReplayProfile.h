// The profile values a match reads: the inventory (weapons, their tiers, the battle slots,
// armour and launcher counts), the options (look sensitivities, auto-aim and auto-shoot,
// volumes, language) and the map's completed missions. A recording keeps those and nothing
// else of the profile; a replay plays against a store in memory made from them, so whatever
// the match writes goes nowhere. Reading any other key during a replay is logged once, so a
// value the match came to depend on cannot be missed silently.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "apps/common/replay/MatchReplay.h"
#include "engine/prefs/SettingsStore.h"

namespace zr {

class ReplayProfile {
public:
    // Whether `key` is one of the values a recording keeps.
    static bool Kept(std::string_view key);
    // The kept values of the store in force (a store that cannot list its values gives none).
    static std::vector<MatchReplay::ProfileValue> Capture();
    // A memory store holding `values`, for the replay's engine.
    static std::unique_ptr<SettingsStore> Store(const std::vector<MatchReplay::ProfileValue>& values);
};

}  // namespace zr
