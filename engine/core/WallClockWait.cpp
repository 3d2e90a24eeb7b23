/*
 * Counts outstanding waits on the engine: each held object adds one to a shared counter and gives
 * it back once, on release, destruction or replacement.
 */
#include "engine/core/WallClockWait.h"

#include "engine/core/Engine.h"

namespace zr {

WallClockWait::WallClockWait(Engine& engine) : _engine(&engine) {
    ++engine._wallClockWaits;
}

WallClockWait& WallClockWait::operator=(WallClockWait&& other) noexcept {
    if (this != &other) {
        Release();
        _engine = other._engine;
        other._engine = nullptr;
    }
    return *this;
}

void WallClockWait::Release() {
    if (!_engine) return;
    --_engine->_wallClockWaits;
    _engine = nullptr;
}

}  // namespace zr
