#include "game/profile/RewardManager.h"

#include <deque>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/match/zr_GameData.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/RewardItemExtensions.h"
#include "game/storage/DataStorage.h"
#include "game/storage/RoutineContainer.h"
#include "game/storage/Singleton.h"

namespace zr {
namespace {

// Grants made while popups are still showing join the same queue, so one popup follows
// another instead of a second one being refused.
struct PopupQueue {
    std::deque<RewardItem> items;
    RoutineHandle showing;
};

PopupQueue& Queue() {
    static PopupQueue* queue = [] {
        auto* q = new PopupQueue();
        StaticState::Register([] { Queue() = PopupQueue{}; });
        return q;
    }();
    return *queue;
}

RewardManager::PopupShower& Shower() {
    static RewardManager::PopupShower shower;
    return shower;
}

bool IsRewardPopupOnTop() {
    return Shower().isShowing && Shower().isShowing();
}

Routine ShowPopups() {
    PopupQueue& queue = Queue();
    while (!queue.items.empty()) {
        co_await While{IsRewardPopupOnTop};
        if (queue.items.empty()) break;
        const RewardItem item = queue.items.front();
        queue.items.pop_front();
        if (Shower().show) Shower().show(item);
    }
}

}  // namespace

RewardManager& RewardManager::Instance() {
    return Singleton<RewardManager>::Instance();
}

void RewardManager::SetPopupShower(PopupShower shower) {
    Shower() = std::move(shower);
}

std::size_t RewardManager::PendingPopups() const {
    return Queue().items.size();
}

bool RewardManager::AddRewardsToUser(std::vector<RewardItem> items) {
    // By position: coins for spare parts are appended and walked too.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].type != ItemType::WeaponPart) continue;
        RewardItem lowered = items[i];
        std::optional<RewardItem> coins = RecalculateRewardIfNeed(lowered);
        items[i] = lowered;
        if (coins && coins->count > 0) items.push_back(*coins);
    }
    DataStorage& storage = DataStorage::Instance();
    return storage.SaveTogether([&] {
        for (const RewardItem& item : items) RewardItemExtensions::AddToUser(item);
        // A reward is shown only once it is the player's for good.
        storage.OnceSaved([items] {
            PopupQueue& queue = Queue();
            queue.items.insert(queue.items.end(), items.begin(), items.end());
            if (!queue.showing.IsRunning()) queue.showing = RoutineContainer::Start(ShowPopups());
        });
    });
}

// With 30 parts of which 10 are spare, at 5 coins each, the item drops to 20 and 50 coins are
// returned. The profile itself is not changed here.
std::optional<RewardItem> RewardManager::RecalculateRewardIfNeed(RewardItem& item) {
    int excess = 0;
    if (!InventorySystem::Instance().IsMaxWeaponPartsBecame(item.id, item.count, excess)) return std::nullopt;
    item.count -= excess;
    return RewardItem{ItemType::Coins, 0, excess * zr_GameData::Instance()->CoinsForWeaponParts};
}

RewardItem RewardManager::GetRewardOnFinishBattle(GameMode mode, int missionNumber, bool isWin) {
    const zr_GameData& data = *zr_GameData::Instance();
    // A mission pays its reward only when won: a lost one pays what a lost match pays, or
    // starting the best-paid mission and dying at once would be the quickest income.
    if (mode != GameMode::MS || !isWin)
        return {ItemType::Coins, 0, isWin ? data.CoinsAfterMultiplayerWin : data.CoinsAfterMultiplayerLose};
    if (missionNumber < 0 || missionNumber >= static_cast<int>(data.MissionsData.size())) {
        Log::Error(Format("[RewardManager::GetRewardOnFinishBattle] No mission {0}; no reward", missionNumber));
        return {ItemType::Coins, 0, 0};
    }
    return {ItemType::Coins, 0, data.MissionsData[missionNumber].Reward};
}

}  // namespace zr
