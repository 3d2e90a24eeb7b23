/*
 * Start launches a single countdown that ends in the object's destruction, while Desactive only
 * switches the object off and leaves it to be destroyed separately.
 */
#include "game/gunplay/effects/DestroyAfter.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"

namespace zr {

void DestroyAfter::Deserialize(const FieldReader& in) {
    in.Read("destroyAfter", destroyAfter);
}

void DestroyAfter::Start() {
    if (destroyAfter > 0) StartRoutine(DestroyLater());
}

Routine DestroyAfter::DestroyLater() {
    co_await Seconds{destroyAfter};
    Object::Destroy(&gameObject());
}

void DestroyAfter::Desactive() {
    gameObject().SetActive(false);
}

}  // namespace zr
