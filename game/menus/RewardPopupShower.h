// Shows the profile's granted rewards in the menus' reward popup, one after another.
#pragma once

namespace zr {

void InstallRewardPopupShower();

}  // namespace zr
