// The interstitial of the makers' Android library. The bridge is also the Java listener the
// library calls when the ad is over; that call arrives on a Java thread and OnSuccessfulShow is
// raised from it on the main thread, at the start of the next frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/AndroidJavaProxy.h"
#include "game/services/AdvertisementInterfaces.h"

namespace zr {

class InterstitialAdvertisementForAndroid : public IInterstitialAdvertisement, public AndroidJavaProxy {
public:
    static constexpr const char* JavaClass = "com.orvane.applovin.Advertisements.InterstitialAd";
    static constexpr const char* ListenerInterface =
        "com.orvane.applovin.interfaceJNI.IInterstitialJniListener";

    // Creates the Java object. Own it through a shared_ptr: it is handed to Java as the listener.
    InterstitialAdvertisementForAndroid();

    Event<> OnSuccessfulShow;

    // Only the latest caller's callback runs. Without the Java object it is created again, nothing
    // is shown and the callback runs at once.
    void ShowInterstitialAdvertisement(std::function<void()> successViewingAd) override;
    // False while the Java object is missing.
    bool IsReadyShow() override;

    JavaValue Invoke(const std::string& methodName, const std::vector<JavaValue>& args) override;

private:
    bool EnsureJavaObject();

    AndroidJavaObject _javaObject;
};

}  // namespace zr
