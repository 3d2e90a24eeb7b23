/*
 * Answers the game's calls to the Java advertising and analytics classes with handlers registered
 * in the constructor. Showing an interstitial or rewarded advertisement only queues its listener
 * with a callback name; Answer later delivers the queue in order. The showAd handlers capture
 * this, so the object has to live for as long as the runtime may call them.
 */
#include "apps/zrsim/AndroidAdsStandIn.h"

#include "engine/platform/FakeJavaRuntime.h"

namespace zr {
namespace {

constexpr const char* kBanner = "com.orvane.applovin.Advertisements.BannerAd";
constexpr const char* kInterstitial = "com.orvane.applovin.Advertisements.InterstitialAd";
constexpr const char* kRewarded = "com.orvane.applovin.Advertisements.RewardedAd";
constexpr const char* kAnalytics = "com.orvane.firebase.FirebaseOrvane";
constexpr const char* kUmp = "com.orvane.ump.Ump";

}  // namespace

AndroidAdsStandIn::AndroidAdsStandIn(bool watched) : _watched(watched), _java(std::make_shared<FakeJavaRuntime>()) {
    auto nothing = [](auto&, auto&) { return JavaValue(); };
    for (const char* ad : {kInterstitial, kRewarded}) {
        _java->On(ad, "isReady", [](auto&, auto&) { return JavaValue(true); });
        _java->On(ad, "showAd", [this, ad](auto&, const std::vector<JavaValue>& args) {
            if (!args.empty())
                if (auto listener = std::get_if<std::shared_ptr<JavaObjectData>>(&args[0])) OnShow(ad, *listener);
            return JavaValue();
        });
    }
    _java->On(kBanner, "showAd", nothing);
    _java->On(kBanner, "hideAd", nothing);
    _java->On(kAnalytics, "logEvent", nothing);
    _java->On(kAnalytics, "logEventWithParams", nothing);
    _java->On(kUmp, "isPrivacyOptionsRequired", [](auto&, auto&) { return JavaValue(false); });
}

void AndroidAdsStandIn::Install() {
    JavaBridge::Install(_java);
}

void AndroidAdsStandIn::OnShow(const std::string& javaClass, const std::shared_ptr<JavaObjectData>& listener) {
    ++_shown;
    const bool rewarded = javaClass == kRewarded;
    // _watched matters only to rewarded advertisements; an interstitial gets onSuccessfulShow
    // either way.
    _pending.emplace_back(listener, rewarded ? (_watched ? "onRewarded" : "onFailedShow") : "onSuccessfulShow");
}

void AndroidAdsStandIn::Answer() {
    // Taken out first, because a listener may show another advertisement while it is being called;
    // that one joins the emptied _pending and waits for the next Answer.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& [listener, method] : pending) _java->InvokeProxy(listener, method);
}

}  // namespace zr
