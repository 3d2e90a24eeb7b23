#include "kit/KitTypes.h"

namespace zr {

void RegisterKitTypes() {}

}  // namespace zr
