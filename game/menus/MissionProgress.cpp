/*
 * Forwards a question about a map to one installed function, shared by the whole program.
 */
#include "game/menus/MissionProgress.h"

#include "engine/core/StaticState.h"

namespace zr {
namespace {

MissionProgress::CompleteMissions& Source() {
    static MissionProgress::CompleteMissions* slot = [] {
        auto* s = new MissionProgress::CompleteMissions();
        StaticState::Register([] { Source() = nullptr; });
        return s;
    }();
    return *slot;
}

}  // namespace

// The check matters because calling an empty std::function throws; without a source the answer is
// an empty list.
std::vector<int> MissionProgress::GetCompleteMissions(int mapIndex) {
    return Source() ? Source()(mapIndex) : std::vector<int>{};
}

void MissionProgress::Install(CompleteMissions source) {
    Source() = std::move(source);
}

}  // namespace zr
