#include "game/startup/steps/WebGLInitStep.h"

namespace zr {

Routine WebGLInitStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
