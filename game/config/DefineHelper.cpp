/*
 * Answers platform questions from the engine's Application, the GameSettings asset and one
 * optional callback installed by a web portal. IsMobilePlatform is the meeting point of all three.
 */
#include "game/config/DefineHelper.h"

#include "engine/core/StaticState.h"
#include "engine/platform/Application.h"
#include "game/config/GameSettings.h"

namespace zr {
namespace {

// Created at first use and never deleted. The registered reset calls PortalQuery again, so it must
// not run until this initialisation has finished.
std::function<bool()>& PortalQuery() {
    static std::function<bool()>* query = [] {
        auto* q = new std::function<bool()>();
        StaticState::Register([] { PortalQuery() = nullptr; });
        return q;
    }();
    return *query;
}

bool IsPortalStore(Store store) {
    return store == Store::ZintoTry || store == Store::Azerion || store == Store::GamePush;
}

}  // namespace

DefineHelper::Environment DefineHelper::CurrentOs() {
    switch (Application::platform()) {
        case RuntimePlatform::Android: return Environment::Android;
        case RuntimePlatform::IPhonePlayer: return Environment::Ios;
        case RuntimePlatform::WebGLPlayer: return Environment::WebGl;
        default: return Environment::NotSupport;
    }
}

bool DefineHelper::IsAndroid() { return CurrentOs() == Environment::Android; }
bool DefineHelper::IsIOS() { return CurrentOs() == Environment::Ios; }
bool DefineHelper::IsWebGL() { return CurrentOs() == Environment::WebGl; }

bool DefineHelper::IsMobilePlatform() {
    const GameSettings* settings = GameSettings::Instance();
    if (settings->ForceMobilePlatform) return true;
    // The forced setting has already won by now; a portal's answer comes before the engine's.
    // Testing the callback first matters because calling an empty std::function throws.
    if (IsPortalStore(settings->Store) && PortalQuery()) return PortalQuery()();
    return Application::isMobilePlatform();
}

void DefineHelper::SetPortalMobileDeviceQuery(std::function<bool()> query) { PortalQuery() = std::move(query); }

bool DefineHelper::IsPaymentsAvailable() {
    return !(IsEditor() && GameSettings::Instance()->NoInAppInEditor);
}

}  // namespace zr
