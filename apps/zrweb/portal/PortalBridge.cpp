/*
 * Links the portal SDK classes to the page's JavaScript in both directions. Install gives each SDK
 * a function that forwards a call by name to the page, and the exported C functions below carry
 * the page's answers back into the same classes. Install has to run before an SDK's calls can
 * reach the page this way.
 */
#include "apps/zrweb/portal/PortalBridge.h"

#include <emscripten/emscripten.h>

#include <string>

#include "engine/platform/GamePushSdk.h"
#include "engine/platform/WebGLController.h"
#include "engine/platform/ZintoPortalSdk.h"

namespace zr {
namespace {

// The page answers later, never inside the call: the SDKs expect their callbacks after it.
// clang-format off
EM_JS(void, zr_call_page, (const char* sdk, const char* name), {
    const s = UTF8ToString(sdk), f = UTF8ToString(name);
    setTimeout(function() {
        if (window.zrPortals) window.zrPortals.call(s, f);
        else console.warn("zrweb: no page script for " + s + "." + f);
    }, 0);
});
// clang-format on

PortalPageScript PageOf(const char* sdk) {
    // The lambda keeps only the sdk pointer, so it must outlive the SDK's use of it; Install
    // passes string literals. The function name may be short-lived, because zr_call_page copies
    // both strings before it defers the call.
    return [sdk](const std::string& function) { zr_call_page(sdk, function.c_str()); };
}

}  // namespace

// These strings are the names the page receives, and the last is "GamePush", not the class's name.
void PortalBridge::Install() {
    ZintoPortalSdk::SetPageScript(PageOf("ZintoPortalSdk"));
    WebGLController::SetPageScript(PageOf("WebGLController"));
    GamePushSdk::SetPageScript(PageOf("GamePush"));
}

}  // namespace zr

// The page's answers.
extern "C" {
// C linkage and KEEPALIVE keep this name exported, so the page's script can call it.
EMSCRIPTEN_KEEPALIVE void zrweb_zinto_inter(int result) {
    zr::ZintoPortalSdk::ShowInter_Callback(result);
}
EMSCRIPTEN_KEEPALIVE void zrweb_zinto_reward(int result) {
    zr::ZintoPortalSdk::ShowReward_Callback(result);
}
EMSCRIPTEN_KEEPALIVE void zrweb_zinto_message(const char* text) {
    zr::ZintoPortalSdk::ShowMessage_Callback(text);
}
EMSCRIPTEN_KEEPALIVE void zrweb_zinto_mobile(int result) {
    zr::ZintoPortalSdk::IsMobileDevice_Callback(result);
}
EMSCRIPTEN_KEEPALIVE void zrweb_controller_mobile(int result) {
    zr::WebGLController::IsMobileDevice_Callback(result);
}
EMSCRIPTEN_KEEPALIVE void zrweb_gamepush_fullscreen_close(int shown) {
    zr::GamePushSdk::FullscreenClose(shown != 0);
}
EMSCRIPTEN_KEEPALIVE void zrweb_gamepush_rewarded_reward() {
    zr::GamePushSdk::RewardedReward();
}
EMSCRIPTEN_KEEPALIVE void zrweb_gamepush_rewarded_close(int success) {
    zr::GamePushSdk::RewardedClose(success != 0);
}
// The flag arrives as an int, any nonzero value meaning paid; the text is passed on as it came.
EMSCRIPTEN_KEEPALIVE void zrweb_gamepush_purchase(int paid, const char* idOrReason) {
    zr::GamePushSdk::PurchaseResult(paid != 0, idOrReason);
}
}
