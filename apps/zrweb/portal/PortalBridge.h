// Connects the engine's portal SDK stand-ins to the page: each SDK's call ("ShowInter",
// "WC_IsMobileDevice", "ShowRewarded", ...) becomes a call of the page script's
// zrPortals.call(sdk, name) (apps/zrweb/page/portals.js), and the page's answers come back
// through the exported zrweb_* functions, which raise the SDK's callbacks. Which SDK the page
// plays is the build's store; the others stay without a page, as in a phone build.
#pragma once

namespace zr {

class PortalBridge {
public:
    static void Install();
};

}  // namespace zr
