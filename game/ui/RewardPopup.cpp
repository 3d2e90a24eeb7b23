/*
 * Shows a granted item through the window manager. TryShowWindow checks the scene and packs the
 * icon and count, which reach OnShow as a std::any; OnShow lets the template component fill its
 * own icon and label, then plays the sound.
 */
#include "game/ui/RewardPopup.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/WindowManager.h"

namespace zr {

void RewardItemTemplate::Fill(const std::string& icon, int count) {
    if (_rewardIcon) _rewardIcon->SetSprite(icon);
    if (!_countText) return;
    // A count of 5 reads "+5"; at 0 the label object is switched off, and a later non-zero count
    // switches it on again.
    _countText->gameObject().SetActive(count != 0);
    _countText->SetText(Format("+{0}", count));
}

void RewardItemTemplate::Deserialize(const FieldReader& in) {
    in.Ref("_rewardIcon", _rewardIcon);
    in.Ref("_countText", _countText);
}

bool RewardPopup::TryShowWindow(const std::string& icon, int count) {
    if (Engine::Current().scenes().activeScene().name() != MenuScene) return false;
    WindowManager* manager = WindowManager::Instance();
    if (!manager) return false;
    // A null window from the manager also counts as not shown, so true means the manager returned
    // a popup.
    return manager->ShowWindow<RewardPopup>(WindowShowSettings(RewardPopupShowSettings{icon, count})) != nullptr;
}

void RewardPopup::OnShow(const std::any& windowData) {
    const auto* data = std::any_cast<RewardPopupShowSettings>(&windowData);
    if (!data) {
        Log::Error("[RewardPopup::OnShow] windowData is not RewardPopupShowSettings");
        return;
    }
    if (_rewardItemTemplate) _rewardItemTemplate->Fill(data->Icon, data->Count);
    if (_showSound) _showSound->Play();
}

void RewardPopup::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("_rewardItemTemplate", _rewardItemTemplate);
    in.Ref("_showSound", _showSound);
}

}  // namespace zr
