// The match room of an offline match, standing in for the networking service's room: a name, a
// capacity, the room's properties (match time, mode, goal, team scores) and the local player with
// its own properties (kills, deaths, score). One room at a time; leaving (or the engine going)
// drops it.
#pragma once

#include <memory>
#include <string>

#include "kit/room/RoomProperties.h"

namespace zr {

struct RoomPlayer {
    int ActorNumber = 1;
    std::string NickName;
    RoomProperties CustomProperties;
};

class OfflineRoom {
public:
    // Replaces any current room. `maxPlayers` is at least 1.
    static OfflineRoom& Create(std::string name, int maxPlayers, std::string localNickName);
    // The room in force, or null outside a match.
    static OfflineRoom* Current();
    static void Leave();

    OfflineRoom(std::string name, int maxPlayers, std::string localNickName);

    const std::string& Name() const { return _name; }
    int MaxPlayers() const { return _maxPlayers; }
    RoomPlayer& LocalPlayer() { return _localPlayer; }
    const RoomPlayer& LocalPlayer() const { return _localPlayer; }

    RoomProperties CustomProperties;

private:
    std::string _name;
    int _maxPlayers;
    RoomPlayer _localPlayer;
};

}  // namespace zr
