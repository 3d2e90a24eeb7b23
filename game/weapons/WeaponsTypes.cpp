/*
 * Registers the scene object pool under the string that data uses for it.
 */
#include "game/weapons/WeaponsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/weapons/SceneObjectPool.h"

namespace zr {

void RegisterWeaponsTypes() { ComponentRegistry::Register<SceneObjectPool>("SceneObjectPool"); }

}  // namespace zr
