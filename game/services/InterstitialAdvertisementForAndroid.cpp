/*
 * Starts the ad through Java and brings its end back to the caller as OnSuccessfulShow. A show
 * request subscribes the caller's callback, then calls showAd with this bridge as the listener;
 * Invoke receives the answer and posts the event to the main thread. When the Java object is
 * absent or the call throws, the callback runs directly instead, so the caller can go on.
 */
#include "game/services/InterstitialAdvertisementForAndroid.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace zr {

InterstitialAdvertisementForAndroid::InterstitialAdvertisementForAndroid()
    : AndroidJavaProxy(ListenerInterface) {
    MainThreadDispatcher::AttachCurrent();
    EnsureJavaObject();
}

// True only when the object already existed. A successful creation also returns false, so the
// current request ends unshown and the next one finds the object.
bool InterstitialAdvertisementForAndroid::EnsureJavaObject() {
    if (!_javaObject.IsNull()) return true;
    try {
        _javaObject = AndroidJavaObject::New(JavaClass);
    } catch (const JavaException& e) {
        Log::Warning(std::string("[InterstitialAdvertisementForAndroid] ") + e.what());
    }
    return false;
}

void InterstitialAdvertisementForAndroid::ShowInterstitialAdvertisement(
    std::function<void()> successViewingAd) {
    if (!EnsureJavaObject()) {
        if (successViewingAd) successViewingAd();
        return;
    }
    OnSuccessfulShow.Clear();
    if (successViewingAd) OnSuccessfulShow.Subscribe(successViewingAd);
    try {
        _javaObject.Call("showAd", JavaObject());
    } catch (const JavaException& e) {
        // Nothing will call back: the caller goes on now.
        Log::Warning(std::string("[InterstitialAdvertisementForAndroid::ShowInterstitialAdvertisement] ") +
                     e.what());
        // Emptied before the direct call, so a late answer from Java cannot run the callback a
        // second time.
        OnSuccessfulShow.Clear();
        if (successViewingAd) successViewingAd();
    }
}

bool InterstitialAdvertisementForAndroid::IsReadyShow() {
    if (_javaObject.IsNull()) return false;
    try {
        return _javaObject.Call<bool>("isReady");
    } catch (const JavaException& e) {
        Log::Warning(std::string("[InterstitialAdvertisementForAndroid::IsReadyShow] ") + e.what());
        return false;
    }
}

JavaValue InterstitialAdvertisementForAndroid::Invoke(const std::string& methodName,
                                                      const std::vector<JavaValue>&) {
    if (methodName != "onSuccessfulShow") ThrowNoSuchMethod(methodName);
    auto self = std::static_pointer_cast<InterstitialAdvertisementForAndroid>(shared_from_this());
    MainThreadDispatcher::Post([weak = std::weak_ptr(self)] {
        if (auto bridge = weak.lock()) bridge->OnSuccessfulShow.Raise();
    });
    return {};
}

}  // namespace zr
