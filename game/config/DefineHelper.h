// The build's platform answers. The desktop build answers for the platform it runs on (the
// apps may set Application's platform); GameSettings.ForceMobilePlatform makes it answer as a
// phone, so the touch path runs on the desktop too.
#pragma once

#include <functional>

namespace zr {

class DefineHelper {
public:
    enum class Environment { Android = 1, Ios = 2, Editor = 3, WebGl = 4, NotSupport = 5 };

    static Environment CurrentOs();
    static bool IsEditor() { return false; }
    static bool IsDebug() { return false; }
    static bool IsRemoteConnected() { return false; }
    static bool IsAndroid();
    static bool IsIOS();
    static bool IsWebGL();

    // Web-portal builds ask the portal whether the device is a phone; elsewhere the platform.
    static bool IsMobilePlatform();
    // Installed by the web-portal bridges (ZintoTry, Azerion, GamePush builds); without one those
    // builds fall back to the platform's answer.
    static void SetPortalMobileDeviceQuery(std::function<bool()> query);

    // False only in an editor run with GameSettings.NoInAppInEditor.
    static bool IsPaymentsAvailable();
};

}  // namespace zr
