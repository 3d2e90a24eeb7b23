#include "game/profile/ProfileTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/profile/ImageLoader.h"
#include "game/profile/Purchaser.h"

namespace zr {

void RegisterProfileTypes() {
    ComponentRegistry::Register<Purchaser>("Purchaser");
    ComponentRegistry::Register<ImageLoader>("ImageLoader");
}

}  // namespace zr
