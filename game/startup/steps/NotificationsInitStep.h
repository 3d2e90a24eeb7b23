// Initialises local notifications.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class NotificationsInitStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
