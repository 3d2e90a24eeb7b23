/*
 * Puts the text kept by ConfigWebLoadStep in force, so it must run after that step. A failed
 * download ends this step normally; a missing load step or text that does not parse fails it.
 */
#include "game/startup/steps/ConfigWebInitStep.h"

#include "engine/core/Log.h"
#include "game/config/ConfigWeb.h"
#include "game/startup/steps/ConfigWebLoadStep.h"

namespace zr {

Routine ConfigWebInitStep::Act() {
    ConfigWebLoadStep* load = nullptr;
    if (!TryGetStep(load)) {
        Log::Error("[ConfigWebInitStep::Act] No ConfigWebLoadStep in dictionary");
        FailStep("");
        co_return;
    }
    if (!ConfigWeb::IsLoaded()) {
        Log::Info("[ConfigWebInitStep::Act] Config is not loaded");
        EndStep();
        co_return;
    }
    // Parsed into a local value first, so a failed parse leaves the configuration in force as it
    // was.
    ConfigWebData data;
    std::string error;
    if (!ConfigWebData::TryParse(load->ResultJson, data, error)) {
        Log::Error("[ConfigWebInitStep::Act] Exception: " + error);
        FailStep("");
        co_return;
    }
    ConfigWeb::SetData(std::move(data));
    EndStep();
}

}  // namespace zr
