/*
 * Sums up the battle pass in a few labels and a bar. Fill draws the progress from
 * BattlePassManager and runs again on each experience update, while FillTexts draws the localised
 * season header and runs again on a language change. Neither keeps state of its own, so either can
 * be called again at any time.
 */
#include "game/menus/BattlePassWidget.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/ui/Slider.h"
#include "game/localization/LocalizationController.h"
#include "game/menus/BattlePassOfferWindow.h"
#include "game/menus/BattlePassWindow.h"
#include "game/profile/BattlePassManager.h"
#include "game/profile/Experience.h"
#include "game/ui/UiHelpers.h"
#include "game/ui/WindowManager.h"

namespace zr {

void BattlePassWidget::Awake() {
    // The manager subscribed to the experience when it loaded, so it has the new level first.
    BattlePassManager::Instance();
    Fill();
    FillTexts();
    _experienceUpdated = Experience::Updated().Scoped([this] { Fill(); });
    _languageChanged =
        LocalizationController::Language().Changed.Scoped([this](const std::string&) { FillTexts(); });
    _tap = BindClick(_button, [] {
        if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<BattlePassWindow>();
    });
}

void BattlePassWidget::OnDestroy() {
    _experienceUpdated.Reset();
    _languageChanged.Reset();
}

void BattlePassWidget::Fill() {
    const BattlePassManager& pass = BattlePassManager::Instance();
    const auto& levels = pass.Levels();
    // Without levels the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (levels.empty()) return;
    // With 30 levels, a last available index of 9 gives 10, -1 gives 0, and 29 stays at 29 because
    // there is no level after it.
    const int next = std::clamp(pass.LastAvailableIndex + 1, 0, static_cast<int>(levels.size()) - 1);
    const int exp = levels[static_cast<std::size_t>(next)].exp;
    SetText(_exp, Format("{0}/{1}", static_cast<int>(pass.ExperienceDivisionReminder), exp));
    // With 150 experience towards a level that needs 600 the bar stands at 0.25. A level that
    // needs none shows a full bar instead of dividing by zero.
    if (_expVisual)
        _expVisual->SetValueWithoutNotify(exp > 0 ? pass.ExperienceDivisionReminder / static_cast<float>(exp)
                                                  : 1.0f);
    // The index counts from zero, so 9 out of 30 levels reads "10/30", with the total in grey.
    SetText(_rewardIndex,
            Format("{0}<color=#8A8A8A>/{1}</color>", pass.LastAvailableIndex + 1, levels.size()));
}

void BattlePassWidget::FillTexts() {
    SetText(_seasonNumber, BattlePassOfferWindow::SeasonHeader(BattlePassManager::Instance().SeasonNumber()));
}

void BattlePassWidget::Deserialize(const FieldReader& in) {
    in.Ref("_seasonNumber", _seasonNumber);
    in.Ref("_rewardIndex", _rewardIndex);
    in.Ref("_exp", _exp);
    in.Ref("_expVisual", _expVisual);
    in.Ref("_button", _button);
}

}  // namespace zr
