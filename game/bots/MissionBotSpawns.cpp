/*
 * Holds one provider for the whole program and asks it afresh at each lookup; until one is set,
 * the lookup gives null.
 */
#include "game/bots/MissionBotSpawns.h"

namespace zr {
namespace {

MissionBotSpawns::Provider& TheProvider() {
    static MissionBotSpawns::Provider provider;
    return provider;
}

}  // namespace

void MissionBotSpawns::SetProvider(Provider provider) {
    TheProvider() = std::move(provider);
}

MissionBotSpawns* MissionBotSpawns::Find() {
    return TheProvider() ? TheProvider()() : nullptr;
}

}  // namespace zr
