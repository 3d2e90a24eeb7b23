/*
 * Each enabling starts a coroutine that waits out the lifetime and then gives the object up.
 */
#include "kit/pool/PoolReturn.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "kit/pool/ObjectPool.h"

namespace zr {

void PoolReturn::Deserialize(const FieldReader& in) { in.Read("lifeTime", lifeTime); }

void PoolReturn::OnEnable() { StartRoutine(ReturnLater()); }

Routine PoolReturn::ReturnLater() {
    co_await Seconds{lifeTime};
    // Looked up after the wait, as the pool may be gone by then.
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Return(gameObject());
    else
        gameObject().SetActive(false);
}

}  // namespace zr
