// What one reward item does to the profile on its own (coins to the balance, everything else to
// the inventory; no popup and no conversion of spare parts), and the name menus show for it.
#pragma once

#include <string>

#include "game/match/RewardItem.h"

namespace zr {

class RewardItemExtensions {
public:
    static void AddToUser(const RewardItem& item);
    // The weapon's name for weapons and their parts; the localised kind for everything else.
    static std::string GetName(const RewardItem& item);
};

}  // namespace zr
