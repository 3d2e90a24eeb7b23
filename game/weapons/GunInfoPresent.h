// A weapon record stored as a data asset of its own, so the catalogue can list records by
// resource path: {"info": {...weapon record fields...}}.
#pragma once

#include "game/weapons/zr_GunInfo.h"

namespace zr {

class FieldReader;

struct GunInfoPresent {
    zr_GunInfo info;

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
