// The banner of the makers' Android library: one Java object, shown and hidden on request.
#pragma once

#include "engine/platform/JavaBridge.h"
#include "game/services/AdvertisementInterfaces.h"

namespace zr {

class BannerAdvertisementForAndroid : public IBannerAdvertisement {
public:
    static constexpr const char* JavaClass = "com.orvane.applovin.Advertisements.BannerAd";

    // Creates the Java object; without one (no Java runtime) the banner stays hidden.
    BannerAdvertisementForAndroid();

    // A missing Java object is created again and nothing is shown or hidden.
    void ShowBannerAdvertisement() override;
    void HideBannerAdvertisement() override;

private:
    bool EnsureJavaObject();
    void CallJava(const char* method);

    AndroidJavaObject _javaObject;
};

}  // namespace zr
