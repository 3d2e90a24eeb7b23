/*
 * Gives the reward manager two callbacks: one tells whether a reward popup is the top window, the
 * other shows an item's icon and count.
 */
#include "game/menus/RewardPopupShower.h"

#include "game/profile/ImageLoader.h"
#include "game/profile/RewardManager.h"
#include "game/ui/RewardPopup.h"
#include "game/ui/WindowManager.h"

namespace zr {

void InstallRewardPopupShower() {
    RewardManager::SetPopupShower({
        [] {
            WindowManager* manager = WindowManager::Instance();
            // Without a window manager the answer is false, as with no popup on top.
            return manager && dynamic_cast<RewardPopup*>(manager->TopWindow()) != nullptr;
        },
        [](const RewardItem& item) { RewardPopup::TryShowWindow(ImageLoader::GetIcon(item.type, item.id), item.count); },
    });
}

}  // namespace zr
