#include "game/startup/steps/VersionCheckStep.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/config/ConfigWeb.h"
#include "game/config/GameSettings.h"
#include "game/startup/AppVersion.h"
#include "game/startup/UpdatePopup.h"

namespace zr {

Routine VersionCheckStep::Act() {
    std::string current = GameSettings::GameVersion();
    std::string minimum = ConfigWeb::Data().MinVersion;
    auto currentVersion = AppVersion::Parse(current);
    auto minimumVersion = AppVersion::Parse(minimum);
    // A version that cannot be read cannot be compared; holding every player on an update notice
    // because of a typo in the configuration would be worse than letting them in.
    if (!currentVersion || !minimumVersion) {
        Log::Error(Format("[VersionCheckStep::Act] Cannot compare versions. Cur: '{0}'. Min: '{1}'. Check skipped",
                          current, minimum));
        EndStep();
        co_return;
    }
    if (*currentVersion >= *minimumVersion) {
        EndStep();
        co_return;
    }
    Log::Error(Format("[VersionCheckStep::Act] Version not available! Cur: {0}. Min: {1}", current, minimum));
    if (UpdatePopup* popup = UpdatePopup::Instance()) popup->OpenWindow();
    co_await Frame{};
}

}  // namespace zr
