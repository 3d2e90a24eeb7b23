/*
 * Loads the lifetime, which TimedDestruction reads once, on its first Update.
 */
#include "game/gunplay/effects/DestroyExplosion.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void DestroyExplosion::Deserialize(const FieldReader& in) {
    in.Read("lifetime", lifetime);
}

}  // namespace zr
