#include "game/GameTypes.h"

#include "game/localization/LocalizationTypes.h"
#include "game/startup/StartupTypes.h"

namespace zr {

void RegisterGameTypes() {
    RegisterStartupTypes();
    RegisterLocalizationTypes();
}

}  // namespace zr
