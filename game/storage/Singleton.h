// One lazily created instance of a plain class, alive for the whole process (a test's engine
// teardown drops it, so the next test starts fresh).
#pragma once

#include <memory>

#include "engine/core/StaticState.h"

namespace zr {

template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static bool HasInstance() { return static_cast<bool>(Slot()); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T>* slot = [] {
            auto* s = new std::unique_ptr<T>();
            StaticState::Register([] { Slot().reset(); });
            return s;
        }();
        return *slot;
    }
};

}  // namespace zr
