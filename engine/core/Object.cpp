/*
 * Numbers objects from 1 with an atomic counter and passes on destroy requests, dropping null and
 * repeated ones.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace zr {
namespace {
std::atomic<std::int64_t> nextInstanceId{1};
}

Object::Object() : _instanceId(nextInstanceId++) {}

void Object::Destroy(Object* object) {
    if (!object || object->_destroying) return;
    object->RequestDestroy();
}

}  // namespace zr
