#include "game/startup/steps/AdvertInitStep.h"

namespace zr {

Routine AdvertInitStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
