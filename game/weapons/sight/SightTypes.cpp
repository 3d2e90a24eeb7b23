/*
 * Binds the sight component to the type name that asset data must use.
 */
#include "game/weapons/sight/SightTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/weapons/sight/SightController.h"

namespace zr {

void RegisterSightTypes() {
    ComponentRegistry::Register<SightController>("SightController");
}

}  // namespace zr
