#include "engine/EngineTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace zr {

void RegisterEngineTypes() {
    ComponentRegistry::Register<NavAgent>("NavAgent");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<Slider>("Slider");
}

}  // namespace zr
