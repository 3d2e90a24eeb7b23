#include "game/startup/steps/DalInitStep.h"

#include "engine/core/Log.h"
#include "game/backend/Settings.h"
#include "game/backend/TransferController.h"
#include "game/config/ConfigWeb.h"
#include "game/config/GameOptions.h"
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
    // The player's options load here, after the remote configuration whose look defaults they
    // use; loading chooses the interface language (the stored choice, else the system language),
    // which the backend then hears for the news.
    GameOptions::InitSettings();
    auto language = LanguageFromName(LocalizationController::Language().Value());
    Settings::SetMyLanguage(language ? *language : static_cast<Language>(0));
    EndStep();
    co_return;
}

}  // namespace zr
