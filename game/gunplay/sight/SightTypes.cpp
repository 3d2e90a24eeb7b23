/*
 * Binds SightController to its registry name; the cross and markers are plain members of it and
 * need no entry.
 */
#include "game/gunplay/sight/SightTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/gunplay/sight/SightController.h"

namespace zr {

void RegisterSightTypes() {
    ComponentRegistry::Register<SightController>("SightController");
}

}  // namespace zr
