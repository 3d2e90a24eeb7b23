#include "game/startup/steps/DalInitStep.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/backend/Settings.h"
#include "game/backend/TransferController.h"
#include "game/config/ConfigWeb.h"
#include "game/config/GameSettings.h"
#include "game/localization/LocalizationController.h"

namespace zr {

namespace {
constexpr GameType kThisGame = GameType::ZoltRush;
}

Routine DalInitStep::Act() {
    Settings::UseCustomTransport = true;
    WebController::ExternalRequestToServer = &TransferController::RequestToServer;
    GameSettings& settings = *GameSettings::Instance();
    // A blank value is refused by the client (and logged there); the game plays on without the backend.
    try {
        Settings::SetDeviceId(settings.GetDeviceId());
    } catch (const DalException&) {
    }
    Settings::SetVersion(GameSettings::GameVersion());
    try {
        Settings::SetWebHost(ConfigWeb::Data().WebHost);
    } catch (const DalException&) {
    }
    Settings::SetMyStore(settings.Store);
    Settings::SetMyGameType(kThisGame);
    if (Prefs::HasKey(LocalizationController::LanguageKey))
        LocalizationController::Language().SetValue(Prefs::GetString(LocalizationController::LanguageKey));
    auto language = LanguageFromName(LocalizationController::Language().Value());
    Settings::SetMyLanguage(language ? *language : static_cast<Language>(0));
    EndStep();
    co_return;
}

}  // namespace zr
