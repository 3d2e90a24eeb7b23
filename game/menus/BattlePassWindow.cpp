/*
 * Builds a row for each season level once, then repaints those same rows as the player's state
 * changes. OnCreate instantiates the rows, fills the fixed price labels and stores the
 * subscriptions. Showing the window repaints availability, header and bar, and starts a scroll
 * that waits a frame before it measures the strip. A tap on a row's reward goes straight to
 * BattlePassManager, while bought experience passes through Currency and Experience inside one
 * save. CreateRows has to run before the other steps, because the bar and the scroll both work
 * from _itemsUI and return early when it is empty.
 */
#include "game/menus/BattlePassWindow.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/menus/BankWindow.h"
#include "game/menus/BattlePassItemBundleUI.h"
#include "game/profile/BattlePassItems.h"
#include "game/profile/BattlePassManager.h"
#include "game/profile/Currency.h"
#include "game/profile/Experience.h"
#include "game/profile/PurchaseData.h"
#include "game/services/AnalyticEventManager.h"
#include "game/storage/DataStorage.h"
#include "game/ui/UiHelpers.h"
#include "game/ui/WindowManager.h"

namespace zr {

void BattlePassWindow::OnCreate() {
    CreateRows();
    const zr_GameData& data = *zr_GameData::Instance();
    SetText(_priceForExp, std::to_string(data.BattlePassExpPrice));
    SetText(_expForBuy, Format("+{0} {1}", data.BattlePassExpForBuy, LocalizationController::Get("ui.xp")));
    // Built once here and handed over by OnActivateClicked, so the offer shows the items and
    // season number as they were when this window was created.
    _offerWindowData = {BattlePassItems::Instance()->GetPremiumItems(),
                        std::string(PurchaseData::BattlePassPremiumKey), "ui.offer.premiumpass",
                        BattlePassManager::Instance().SeasonNumber()};
    _subscriptions.push_back(PurchaseData::OnRealProductBought().Scoped([this] {
        // The handler takes no product, so it asks for the premium flag instead; a purchase that
        // leaves the pass without premium changes nothing here.
        if (!PurchaseData::IsBattlePassPremium()) return;
        SetShown(_activateButton, false);
        RefreshRows();
    }));
    _subscriptions.push_back(BindClick(_activateButton, [this] { OnActivateClicked(); }));
    _subscriptions.push_back(BindClick(_buyExpButton, [this] { OnBuyExperienceClicked(); }));
}

void BattlePassWindow::CreateRows() {
    // Without a root no row is made, and _itemsUI stays empty.
    if (!_itemsRoot) return;
    const auto& levels = BattlePassManager::Instance().Levels();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        GameObject* object = Resources::Instantiate(_template, &_itemsRoot->transform());
        auto* row = object ? object->GetComponent<BattlePassItemBundleUI>() : nullptr;
        if (!row) continue;
        object->SetName(Format("Level {0}", i));
        row->Init(levels[static_cast<std::size_t>(i)], i);
        _subscriptions.push_back(row->OnItemClicked.Scoped(
            [](int index, bool premium) { BattlePassManager::Instance().AddRewardToUser(index, premium); }));
        _itemsUI.emplace_back(row);
    }
}

void BattlePassWindow::OnShow(const std::any&) {
    RefreshRows();
    FillHeader();
    FillExpProgress();
    SetShown(_activateButton, !PurchaseData::IsBattlePassPremium());
    StartRoutine(CentreLater());
}

void BattlePassWindow::OnVisible() {
    // OnShow has its own refresh; this one is skipped while the window is not visible.
    if (!isVisible()) return;
    RefreshRows();
    SetShown(_activateButton, !PurchaseData::IsBattlePassPremium());
}

void BattlePassWindow::RefreshRows() {
    for (auto& row : _itemsUI)
        if (row) row->RefreshAvailability();
}

void BattlePassWindow::FillHeader() {
    SetText(_daysLeft, LocalizationController::Get("ui.battlepass.timeleft", BattlePassManager::DaysLeft()));
    SetText(_seasonNumber, BattlePassOfferWindow::SeasonHeader(BattlePassManager::Instance().SeasonNumber()));
}

// Splits the rows around the level after the last one reached. With 10 levels and
// LastAvailableIndex 3, rows 0 to 3 are full, row 4 carries the partial bar and its text, and rows
// 5 to 9 are empty. An index of -1 puts row 0 in progress.
void BattlePassWindow::FillExpProgress() {
    const BattlePassManager& pass = BattlePassManager::Instance();
    const auto& levels = pass.Levels();
    // The smaller size keeps i a valid index into both the levels and the rows.
    const int count = static_cast<int>(std::min(levels.size(), _itemsUI.size()));
    if (count == 0) return;
    const int last = pass.LastAvailableIndex;
    // When the last level is reached there is no next one, so that level stays the one in
    // progress.
    const int inProgress = last + 1 < count ? last + 1 : last;
    for (int i = 0; i < count; ++i) {
        BattlePassItemBundleUI* row = _itemsUI[static_cast<std::size_t>(i)].Get();
        if (!row) continue;
        if (i < inProgress) {
            row->SetProgress(1, false);
            row->SetFilled(true);
        } else if (i == inProgress) {
            const int exp = levels[static_cast<std::size_t>(i)].exp;
            // 30 experience towards a level of 120 gives 0.25 and the text "30/120". A level that
            // costs nothing counts as full, which also avoids dividing by zero.
            const float ratio = exp > 0 ? pass.ExperienceDivisionReminder / static_cast<float>(exp) : 1.0f;
            const std::string text =
                Format("{0}/{1}", static_cast<int>(pass.ExperienceDivisionReminder), exp);
            // Experience beyond the level's cost is held at a full bar, though the text still
            // shows the real number. The flag is false once the last level is reached.
            row->SetProgress(std::clamp(ratio, 0.0f, 1.0f), inProgress != last, text);
            row->SetFilled(true);
        } else {
            row->SetProgress(0, false);
            row->SetFilled(false);
        }
    }
}

Routine BattlePassWindow::CentreLater() {
    // The width is read a frame after the rows were created or refreshed, and the root and rows
    // are checked after the wait, not before it.
    co_await Frame{};
    if (!_itemsRoot || _itemsUI.empty()) co_return;
    const float width = _itemsRoot->rect().width();
    const Transform* parent = _itemsRoot->transform().parent();
    const auto* view = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    const float viewWidth = view ? view->rect().width() : 0.0f;
    const int count = static_cast<int>(_itemsUI.size());
    const int inProgress = std::min(BattlePassManager::Instance().LastAvailableIndex + 1, count - 1);
    // The level in progress in the middle of the view, the one reached just before it in sight:
    // with the level in progress at the left edge the reward just reached would be out of view.
    const float pitch = width / static_cast<float>(count);
    // The 0.5 aims at the middle of the row. With 10 rows in a width of 2000 and a view of 800,
    // the pitch is 200 and level 4 gives 400 - 200 * 4.5 = -500.
    const float x = viewWidth / 2 - pitch * (static_cast<float>(inProgress) + 0.5f);
    // Keeps the strip's ends from being pulled inside the view: in that example x stays within
    // -1200 and 0. For a strip narrower than the view the lower bound becomes 0, since std::clamp
    // needs it no greater than the upper one.
    _itemsRoot->SetAnchoredPosition(
        {std::clamp(x, std::min(0.0f, viewWidth - width), 0.0f), _itemsRoot->anchoredPosition().y});
}

void BattlePassWindow::OnActivateClicked() {
    if (WindowManager* manager = WindowManager::Instance())
        manager->ShowWindow<BattlePassOfferWindow>(WindowShowSettings(_offerWindowData));
}

void BattlePassWindow::OnBuyExperienceClicked() {
    const zr_GameData& data = *zr_GameData::Instance();
    if (Currency::Balance() < data.BattlePassExpPrice) {
        BankWindow::TryShow();
        return;
    }
    // The coins and the experience land together.
    const bool saved = DataStorage::Instance().SaveTogether([&] {
        Currency::RemoveCurrency(data.BattlePassExpPrice);
        Experience::Add(data.BattlePassExpForBuy);
    });
    // Repainted whether or not the save succeeded, so the window shows what the profile holds now.
    FillExpProgress();
    RefreshRows();
    // An unsaved purchase neither scrolls the strip nor counts as a boost in the analytics.
    if (!saved) return;
    StartRoutine(CentreLater());
    AnalyticEventManager::Send_BattlePassBoost();
}

void BattlePassWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("_seasonNumber", _seasonNumber);
    in.Ref("_daysLeft", _daysLeft);
    in.Read("_template", _template);
    in.Ref("_itemsRoot", _itemsRoot);
    in.Ref("_activateButton", _activateButton);
    in.Ref("_priceForExp", _priceForExp);
    in.Ref("_expForBuy", _expForBuy);
    in.Ref("_buyExpButton", _buyExpButton);
}

}  // namespace zr
