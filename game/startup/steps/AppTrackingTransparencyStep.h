// The tracking-consent prompt of iOS; nothing to do on Android and the desktop.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class AppTrackingTransparencyStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
