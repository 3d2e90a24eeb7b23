// The one path of every grant: a list of reward items is applied to the profile (weapon parts a
// weapon can no longer use become coins, appended to the list), and in the main menu each item
// is then shown in the reward popup, one after another (the menus install how). Also the coin
// reward of a finished match.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/match/GameMode.h"
#include "game/match/RewardItem.h"

namespace zr {

class RewardManager {
public:
    static RewardManager& Instance();

    // Grants the items in one save (inside SaveTogether, with the rest) and shows their popups once
    // it is on disk. False when the save failed: nothing was granted and nothing is shown.
    bool AddRewardToUser(const RewardItem& item) { return AddRewardsToUser({item}); }
    bool AddRewardsToUser(std::vector<RewardItem> items);

    // A won mission pays its own reward; a single or team match, and a lost mission, the game
    // data's win or lose coins. A won mission the game data does not have pays nothing (logged).
    static RewardItem GetRewardOnFinishBattle(GameMode mode, int missionNumber, bool isWin);

    // Lowers a parts item to what its weapon can still use and returns the coins for the rest
    // (CoinsForWeaponParts each); nothing when no part is spare.
    static std::optional<RewardItem> RecalculateRewardIfNeed(RewardItem& item);

    // Items waiting for their popup.
    std::size_t PendingPopups() const;

    // How the menus show an item: whether a reward popup is already up (the next waits for it
    // to close) and opening one. Without a shower the items leave the queue unshown.
    struct PopupShower {
        std::function<bool()> isShowing;
        std::function<void(const RewardItem&)> show;
    };
    static void SetPopupShower(PopupShower shower);
};

}  // namespace zr
