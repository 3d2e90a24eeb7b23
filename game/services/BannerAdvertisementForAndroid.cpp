/*
 * Passes show and hide requests to a Java banner object, and logs Java exceptions instead of
 * letting them reach the caller.
 */
#include "game/services/BannerAdvertisementForAndroid.h"

#include "engine/core/Log.h"

namespace zr {

BannerAdvertisementForAndroid::BannerAdvertisementForAndroid() {
    EnsureJavaObject();
}

// True only if the object already existed. A call that has just created it returns false too, so
// CallJava skips that request and the next one goes through.
bool BannerAdvertisementForAndroid::EnsureJavaObject() {
    if (!_javaObject.IsNull()) return true;
    try {
        _javaObject = AndroidJavaObject::New(JavaClass);
    } catch (const JavaException& e) {
        Log::Warning(std::string("[BannerAdvertisementForAndroid] ") + e.what());
    }
    return false;
}

void BannerAdvertisementForAndroid::ShowBannerAdvertisement() {
    CallJava("showAd");
}
void BannerAdvertisementForAndroid::HideBannerAdvertisement() {
    CallJava("hideAd");
}

void BannerAdvertisementForAndroid::CallJava(const char* method) {
    if (!EnsureJavaObject()) return;
    try {
        _javaObject.Call(method);
    } catch (const JavaException& e) {
        Log::Warning(std::string("[BannerAdvertisementForAndroid::") + method + "] " + e.what());
    }
}

}  // namespace zr
