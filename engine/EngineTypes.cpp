#include "engine/EngineTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace zr {

void RegisterEngineTypes() {
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<Slider>("Slider");
}

}  // namespace zr
