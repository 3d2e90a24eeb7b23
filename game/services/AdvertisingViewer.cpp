/*
 * Picks an ad adapter for the store in force and runs interstitial and rewarded requests through
 * it. Init leads to InitAdapter, whose ready answer sets up the banner displayer and the
 * interstitial timer; until that answer, interstitial requests just run their callback. A rewarded
 * request becomes a routine that polls the adapter, then hands it the callbacks or reports an
 * error. The rewarded flag is raised when that routine starts and lowered after whichever callback
 * ends the request.
 */
#include "game/services/AdvertisingViewer.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Application.h"
#include "game/backend/Settings.h"
#include "game/config/ConfigWeb.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameSettings.h"
#include "game/localization/LocalizationController.h"
#include "game/match/BattleData.h"
#include "game/services/AdsBannerDisplayer.h"
#include "game/services/AdsPurchaseState.h"
#include "game/services/ApplovinAdsAdapter.h"
#include "game/services/AzerionAdsAdapter.h"
#include "game/services/FakeAdAdapter.h"
#include "game/services/GamePushAdsAdapter.h"
#include "game/services/ZintoAdsAdapter.h"
#include "game/storage/RoutineContainer.h"
#include "game/ui/GlobalMessage.h"
#include "game/ui/WindowManager.h"

namespace zr {
namespace {

Store StoreInForce() {
    try {
        return Settings::MyStore();
    } catch (const DalException&) {
        // Start-up fills the backend settings first; before that the build's own store decides.
        return GameSettings::Instance()->Store;
    }
}

// A battle waits for the interstitial due before it.
[[maybe_unused]] const bool kBattleInterstitialInstalled = [] {
    // Installed during static initialisation, but the viewer's Instance() is only looked up when a
    // battle asks for its interstitial.
    BattleData::SetInterstitial([](std::function<void()> continuation) {
        AdvertisingViewer::Instance().ShowInterstitial(std::move(continuation), AdsCallPlace::BeforeBattle);
    });
    return true;
}();

}  // namespace

std::shared_ptr<IAdsAdapter> AdvertisingViewer::CreateAdapter(Store store) {
    switch (store) {
        case Store::GooglePlay:
        case Store::IOS:
            return std::make_shared<ApplovinAdsAdapter>();
        case Store::ZintoTry:
            return std::make_shared<ZintoAdsAdapter>();
        case Store::Azerion:
            return std::make_shared<AzerionAdsAdapter>();
        case Store::GamePush:
            return std::make_shared<GamePushAdsAdapter>();
        default:
            return std::make_shared<FakeAdAdapter>();
    }
}

void AdvertisingViewer::Init() {
    // The menu's back key waits while a rewarded video plays.
    WindowManager::SetRewardAdvertShowingQuery([] { return Instance().IsRewardAdvertShowing(); });
    std::shared_ptr<IAdsAdapter> adapter = CreateAdapter(StoreInForce());
    // In the editor this setting overrides the store's choice; the adapter created above is then
    // dropped without being initialised.
    if (DefineHelper::IsEditor() && GameSettings::Instance()->UseFakeAdsInEditor)
        adapter = std::make_shared<FakeAdAdapter>();
    InitAdapter(std::move(adapter));
}

void AdvertisingViewer::InitAdapter(std::shared_ptr<IAdsAdapter> adapter) {
    _adapter = std::move(adapter);
    if (!_adapter) return;
    // The adapter may keep this callback, so capturing a shared pointer could make it own itself.
    // With a weak one, an answer that arrives after the adapter was replaced and destroyed is
    // ignored.
    std::weak_ptr<IAdsAdapter> initialised = _adapter;
    _adapter->Init([this, initialised] {
        auto ready = initialised.lock();
        if (!ready) return;
        Log::Info("[AdvertisingViewer::InitAdapter] Init success: " + SimpleTypeName(typeid(*ready)));
        AdsBannerDisplayer::Init(ready);
        // Created only here, so a null timer means no adapter has reported ready yet, and
        // IsInterstitialDue answers false.
        _interTimer = std::make_unique<InterTimer>();
    });
}

bool AdvertisingViewer::IsNeedShow(AdsCallPlace place) {
    const auto& options = ConfigWeb::Data().AdsOptions;
    switch (place) {
        case AdsCallPlace::BeforeBattle:
            return options.BeforeBattle;
        case AdsCallPlace::AfterBattle:
            return options.AfterBattle;
        case AdsCallPlace::Settings:
            return options.Settings;
        default:
            // Places without a switch of their own in the configuration are allowed.
            return true;
    }
}

bool AdvertisingViewer::IsInterstitialDue() const {
    return _interTimer && _interTimer->IsCanShow();
}

void AdvertisingViewer::ShowInterstitial(Callback successCallback, AdsCallPlace place) {
    // All conditions must hold, and the null check on the adapter has to stay ahead of the call on
    // it. If one fails, the callback runs at once, so a battle waiting on it still starts.
    const bool show = !AdsPurchaseState::IsNoAdsBought() &&
                      Application::internetReachability() != NetworkReachability::NotReachable &&
                      IsNeedShow(place) && _adapter && _adapter->IsSupportAndReady(AdsType::Interstitial) &&
                      IsInterstitialDue();
    if (!show) {
        if (successCallback) successCallback();
        return;
    }
    _adapter->ShowInterstitial([this, successCallback = std::move(successCallback)] {
        if (successCallback) successCallback();
        // The timer restarts when the ad is over, after the caller's continuation, so the time
        // spent watching does not count towards the interval.
        if (_interTimer) _interTimer->Restart();
    });
}

void AdvertisingViewer::ShowRewarded(Callback successCallback, Callback failCallback,
                                     Callback exceptionCallback) {
    RoutineContainer::Start(
        WaitReady(std::move(successCallback), std::move(failCallback), std::move(exceptionCallback)));
}

// Wraps a callback so that the rewarded flag drops after it has run; while the callback runs,
// IsRewardAdvertShowing still answers true. An empty callback gives a wrapper that only drops the
// flag, so the result can be called without a check.
AdvertisingViewer::Callback AdvertisingViewer::ThenResetFlag(Callback callback) {
    return [this, callback = std::move(callback)] {
        if (callback) callback();
        ResetAdvertFlag();
    };
}

// The callbacks are taken by value because the routine outlives the call that started it and must
// own them across its waits.
Routine AdvertisingViewer::WaitReady(Callback successCallback, Callback failCallback,
                                     Callback exceptionCallback) {
    Log::Info("AdvertisingViewer        WaitReady");
    if (!failCallback) failCallback = [this] { NotifyAdWasCanceled(); };
    // Raised before the first readiness check, so the menu's back key is held during the wait for
    // a network as well as during the video.
    _isRewardAdvertShowing = true;
    successCallback = ThenResetFlag(std::move(successCallback));
    failCallback = ThenResetFlag(std::move(failCallback));
    exceptionCallback = ThenResetFlag(std::move(exceptionCallback));

    // With 3 checks 0.5 s apart, the adapter is asked at about 0, 0.5 and 1.0 s of game time. The
    // wait also follows the last check, so the error message comes at about 1.5 s.
    for (int check = 0; check < ReadyChecks; ++check) {
        if (_adapter && _adapter->IsSupportAndReady(AdsType::Rewarded)) {
            // From here the adapter decides the outcome. A video that fails after this point ends
            // in failCallback, and exceptionCallback is not used.
            _adapter->ShowRewarded(std::move(successCallback), std::move(failCallback));
            co_return;
        }
        Log::Warning("[AdvertisingViewer::ShowReward] no ready service");
        co_await Seconds{ReadyCheckInterval};
    }
    GlobalMessage::ShowMessage(LocalizationController::Get(AdsErrorMessageKey), AdsErrorMessageType);
    Log::Info("РЕКЛАМА: Готовых сервисов нет. Показываем сообщение об ошибке");
    exceptionCallback();
}

// The default failure callback. Lowering the flag here as well as in the ThenResetFlag wrapper
// does no harm, and keeps the method usable on its own.
void AdvertisingViewer::NotifyAdWasCanceled() {
    Log::Warning("Реклама была пропущена");
    _isRewardAdvertShowing = false;
}

void AdvertisingViewer::ResetAdvertFlag() {
    _isRewardAdvertShowing = false;
}

}  // namespace zr
