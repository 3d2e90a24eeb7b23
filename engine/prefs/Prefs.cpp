#include "engine/prefs/Prefs.h"

#include <mutex>

#include "engine/core/StaticState.h"
#include "engine/prefs/MemorySettingsStore.h"

namespace zr {
namespace {
std::unique_ptr<SettingsStore>& Slot() {
    static std::unique_ptr<SettingsStore>* slot = [] {
        auto* s = new std::unique_ptr<SettingsStore>(std::make_unique<MemorySettingsStore>());
        // A new engine starts with a clean memory store; a real store is flushed as it goes.
        StaticState::Register([] { Prefs::Install(std::make_unique<MemorySettingsStore>()); });
        return s;
    }();
    return *slot;
}
}  // namespace

SettingsStore& Prefs::Store() { return *Slot(); }

void Prefs::Install(std::unique_ptr<SettingsStore> store) {
    if (store) Slot() = std::move(store);
}

}  // namespace zr
