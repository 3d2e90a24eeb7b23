// The web controller of the Azerion and GamePush web builds: start-up of the page side and the
// page's answer whether the device is a phone. Inert without a page (phone and desktop builds).
#pragma once

#include "engine/platform/PortalPageScript.h"

namespace zr {

class WebGLController {
public:
    static bool IsMobileDevice();

    static void Init();
    // Asks the page whether the device is a phone; the answer is IsMobileDevice_Callback.
    static void WC_IsMobileDevice();
    static void IsMobileDevice_Callback(int result);

    static void SetPageScript(PortalPageScript script);
    static bool HasPageScript();
};

}  // namespace zr
