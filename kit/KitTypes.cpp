#include "kit/KitTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "kit/ragdoll/Ragdoll.h"

namespace zr {

void RegisterKitTypes() {
    ComponentRegistry::Register<Ragdoll>("Ragdoll");
}

}  // namespace zr
