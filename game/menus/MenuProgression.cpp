/*
 * Holds the one installed MenuProgression and builds a default one on demand when none is
 * installed.
 */
#include "game/menus/MenuProgression.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace zr {
namespace {

// The slot itself is never deleted; the registered callback only empties it, after which Current
// builds a default again.
std::unique_ptr<MenuProgression>& Slot() {
    static std::unique_ptr<MenuProgression>* slot = [] {
        auto* s = new std::unique_ptr<MenuProgression>();
        StaticState::Register([] { Slot().reset(); });
        return s;
    }();
    return *slot;
}

}  // namespace

void MenuProgression::AddExperience(int amount) {
    Log::Info(Format("[MenuProgression::AddExperience] No battle pass yet; {0} experience not kept", amount));
}

MenuProgression& MenuProgression::Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<MenuProgression>();
    return *slot;
}

// Destroys the previous object, so a reference from Current must not be kept across this call.
void MenuProgression::Install(std::unique_ptr<MenuProgression> progression) {
    Slot() = std::move(progression);
}

}  // namespace zr
