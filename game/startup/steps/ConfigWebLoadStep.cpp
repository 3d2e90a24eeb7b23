/*
 * Chooses the file address by the store in the settings, then requests the file. Either outcome
 * ends the step; they differ in the loaded flag, which later steps check before they rely on the
 * download.
 */
#include "game/startup/steps/ConfigWebLoadStep.h"

#include "engine/core/Log.h"
#include "game/backend/TransferController.h"
#include "game/config/ConfigWeb.h"
#include "game/config/GameSettings.h"

namespace zr {

Routine ConfigWebLoadStep::Act() {
    ConfigWeb::SetFileAddress(GameSettings::Instance()->Store);
    WebController::DataTransportTask task({}, ConfigWeb::FileAddress());
    // The callbacks write to this step, so it must outlive the request; the loader owns it and
    // keeps it even after EndStep.
    co_await TransferController::RequestToServerGet(
        task,
        [this](const std::string& body) {
            ResultJson = body;
            ConfigWeb::SetIsLoaded(true);
            EndStep();
        },
        [this](const std::string& error) {
            Log::Error("[ConfigWebLoadStep::Act] Error: " + error);
            ConfigWeb::SetIsLoaded(false);
            EndStep();
        },
        1);
}

}  // namespace zr
