/*
 * Ties three component classes to their string names; a renamed class must keep its old string for
 * existing scenes and prefabs to find it.
 */
#include "game/services/ServicesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/FakeAdsPopup.h"
#include "game/services/ShowBannerAssistant.h"
#include "game/services/UmpButton.h"

namespace zr {

void RegisterServicesTypes() {
    ComponentRegistry::Register<ShowBannerAssistant>("ShowBannerAssistant");
    ComponentRegistry::Register<UmpButton>("UmpButton");
    ComponentRegistry::Register<FakeAdsPopup>("FakeAdsPopup");
}

}  // namespace zr
