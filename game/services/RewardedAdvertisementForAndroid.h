// The rewarded video of the makers' Android library. The bridge is also the Java listener: the
// library calls "onRewarded" after a completed view and "onFailedShow" otherwise, on a Java
// thread; the matching event is raised from it on the main thread, at the start of the next frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/AndroidJavaProxy.h"
#include "game/services/AdvertisementInterfaces.h"

namespace zr {

class RewardedAdvertisementForAndroid : public IRewardedAdvertisement, public AndroidJavaProxy {
public:
    static constexpr const char* JavaClass = "com.orvane.applovin.Advertisements.RewardedAd";
    static constexpr const char* ListenerInterface = "com.orvane.applovin.interfaceJNI.IRewardJniListener";

    // Creates the Java object. Own it through a shared_ptr: it is handed to Java as the listener.
    RewardedAdvertisementForAndroid();

    Event<> OnRewarded;
    Event<> OnFail;

    // Only the latest caller's callbacks run. Without the Java object it is created again,
    // nothing is shown and the failure callback runs at once.
    void ShowRewardedAdvertisement(std::function<void()> successViewingAd,
                                   std::function<void()> failViewingAd) override;
    // False while the Java object is missing.
    bool IsReadyShow() override;

    JavaValue Invoke(const std::string& methodName, const std::vector<JavaValue>& args) override;

private:
    bool EnsureJavaObject();
    void RaiseOnMainThread(Event<> RewardedAdvertisementForAndroid::*event);

    AndroidJavaObject _javaObject;
};

}  // namespace zr
