/*
 * Each enable starts a new lifeTime wait, so an object handed out again gets its full time, and
 * the wait ends in Disable, which other code may also call sooner.
 */
#include "game/gunplay/effects/DecalDestroyer.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "kit/pool/ObjectPool.h"

namespace zr {

void DecalDestroyer::Deserialize(const FieldReader& in) {
    in.Read("Pooled", Pooled);
    in.Read("lifeTime", lifeTime);
}

void DecalDestroyer::OnEnable() {
    StartRoutine(DisableLater());
}

Routine DecalDestroyer::DisableLater() {
    co_await Seconds{lifeTime};
    Disable();
}

void DecalDestroyer::Disable() {
    if (!Pooled) {
        Object::Destroy(&gameObject());
        return;
    }
    // With no pool the object is only switched off, not destroyed.
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Return(gameObject());
    else
        gameObject().SetActive(false);
}

}  // namespace zr
