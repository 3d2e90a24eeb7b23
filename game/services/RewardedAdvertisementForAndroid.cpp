/*
 * Runs a rewarded view and reports it through a pair of events. A show request replaces the
 * subscribers of OnRewarded and OnFail, then passes this bridge to Java as the listener; Invoke
 * maps the method name Java calls to an event, and RaiseOnMainThread posts it. If the Java object
 * is absent or the call throws, the failure callback runs directly.
 */
#include "game/services/RewardedAdvertisementForAndroid.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace zr {

RewardedAdvertisementForAndroid::RewardedAdvertisementForAndroid() : AndroidJavaProxy(ListenerInterface) {
    MainThreadDispatcher::AttachCurrent();
    EnsureJavaObject();
}

// Reports whether the object existed before the call: right after creating it the answer is still
// false, so this request fails and the next can show an ad.
bool RewardedAdvertisementForAndroid::EnsureJavaObject() {
    if (!_javaObject.IsNull()) return true;
    try {
        _javaObject = AndroidJavaObject::New(JavaClass);
    } catch (const JavaException& e) {
        Log::Warning(std::string("[RewardedAdvertisementForAndroid] ") + e.what());
    }
    return false;
}

void RewardedAdvertisementForAndroid::ShowRewardedAdvertisement(std::function<void()> successViewingAd,
                                                                std::function<void()> failViewingAd) {
    if (!EnsureJavaObject()) {
        if (failViewingAd) failViewingAd();
        return;
    }
    // Both lists are emptied even if a new callback is null; otherwise an earlier caller could be
    // rewarded for this view.
    OnRewarded.Clear();
    OnFail.Clear();
    if (successViewingAd) OnRewarded.Subscribe(successViewingAd);
    if (failViewingAd) OnFail.Subscribe(failViewingAd);
    try {
        _javaObject.Call("showAd", JavaObject());
    } catch (const JavaException& e) {
        // Nothing will call back: the view failed.
        Log::Warning(std::string("[RewardedAdvertisementForAndroid::ShowRewardedAdvertisement] ") + e.what());
        OnRewarded.Clear();
        OnFail.Clear();
        if (failViewingAd) failViewingAd();
    }
}

bool RewardedAdvertisementForAndroid::IsReadyShow() {
    if (_javaObject.IsNull()) return false;
    try {
        return _javaObject.Call<bool>("isReady");
    } catch (const JavaException& e) {
        Log::Warning(std::string("[RewardedAdvertisementForAndroid::IsReadyShow] ") + e.what());
        return false;
    }
}

JavaValue RewardedAdvertisementForAndroid::Invoke(const std::string& methodName,
                                                  const std::vector<JavaValue>&) {
    if (methodName == "onRewarded")
        RaiseOnMainThread(&RewardedAdvertisementForAndroid::OnRewarded);
    else if (methodName == "onFailedShow")
        RaiseOnMainThread(&RewardedAdvertisementForAndroid::OnFail);
    else
        ThrowNoSuchMethod(methodName);
    return {};
}

// Takes a pointer to member so that one task serves both events. The task holds a weak pointer, so
// a bridge destroyed before it runs is skipped, not kept alive.
void RewardedAdvertisementForAndroid::RaiseOnMainThread(Event<> RewardedAdvertisementForAndroid::*event) {
    auto self = std::static_pointer_cast<RewardedAdvertisementForAndroid>(shared_from_this());
    MainThreadDispatcher::Post([weak = std::weak_ptr(self), event] {
        if (auto bridge = weak.lock()) ((*bridge).*event).Raise();
    });
}

}  // namespace zr
