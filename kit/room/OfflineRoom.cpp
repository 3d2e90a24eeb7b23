/*
 * Keeps the single current room in a static slot. Create fills it, Current reads it, and Leave or
 * the StaticState reset empties it. A reference or pointer to the room is good only until the next
 * of these replaces or drops it.
 */
#include "kit/room/OfflineRoom.h"

#include <algorithm>

#include "engine/core/StaticState.h"

namespace zr {
namespace {

std::unique_ptr<OfflineRoom>& Slot() {
    static std::unique_ptr<OfflineRoom>* slot = [] {
        auto* s = new std::unique_ptr<OfflineRoom>();
        StaticState::Register([s] { s->reset(); });
        return s;
    }();
    return *slot;
}

}  // namespace

OfflineRoom::OfflineRoom(std::string name, int maxPlayers, std::string localNickName)
    : _name(std::move(name)), _maxPlayers(std::max(maxPlayers, 1)) {
    _localPlayer.NickName = std::move(localNickName);
}

OfflineRoom& OfflineRoom::Create(std::string name, int maxPlayers, std::string localNickName) {
    Slot() = std::make_unique<OfflineRoom>(std::move(name), maxPlayers, std::move(localNickName));
    return *Slot();
}

OfflineRoom* OfflineRoom::Current() { return Slot().get(); }

void OfflineRoom::Leave() { Slot().reset(); }

}  // namespace zr
