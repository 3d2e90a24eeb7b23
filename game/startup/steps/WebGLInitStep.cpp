/*
 * Chooses the portal bridge from the store in the settings, initialises it, then gives
 * DefineHelper a query that asks that same bridge whether the device is mobile. Stores outside the
 * three cases go straight to EndStep. Nothing is awaited on the way.
 */
#include "game/startup/steps/WebGLInitStep.h"

#include "engine/platform/WebGLController.h"
#include "engine/platform/ZintoPortalSdk.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameSettings.h"
#include "game/profile/GamePushPurchaseAdapter.h"

namespace zr {

Routine WebGLInitStep::Act() {
    switch (GameSettings::Instance()->Store) {
        case Store::ZintoTry:
            ZintoPortalSdk::Init();
            DefineHelper::SetPortalMobileDeviceQuery([] { return ZintoPortalSdk::IsMobileDevice(); });
            break;
        case Store::Azerion:
            WebGLController::Init();
            DefineHelper::SetPortalMobileDeviceQuery([] { return WebGLController::IsMobileDevice(); });
            break;
        case Store::GamePush:
            WebGLController::Init();
            DefineHelper::SetPortalMobileDeviceQuery([] { return WebGLController::IsMobileDevice(); });
            // Runs after the bridge's Init; Azerion uses the same bridge without this purchase
            // step.
            GamePushPurchaseAdapter::Instance().ProcessInit();
            break;
        default:
            break;
    }
    EndStep();
    co_return;
}

}  // namespace zr
