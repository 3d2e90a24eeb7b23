// The kit's kill feed: who killed whom with what (a weapon id, or a custom icon for kills that
// are not a weapon's), for which team and whether by a head shot. It keeps the match's messages
// in order and tells listeners (the feed display, the kill notice, zrsim) of each one. Static, so
// any piece can report a kill; it is emptied when the engine goes and at each match start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace zr {

struct KillFeedMessage {
    std::string Killer;
    std::string Victim;
    int GunId = 0;  // a weapon id; -n is custom icon n
    int Team = 0;   // the killer's team as the game numbers it
    bool HeadShot = false;
    float Time = 0;  // game seconds when it was sent
};

class KillFeed {
public:
    // Seconds a message stays on the display (and the local kill notice waits for).
    static constexpr float IndividualDisplayTime = 4;

    static void SendKillMessage(std::string killer, std::string victim, int gunId, int team, bool headShot);
    static const std::vector<KillFeedMessage>& Messages();
    static void Clear();
    static Event<const KillFeedMessage&>& onMessage();

    // Icons for kills that are not a weapon's ("Burn", ...), by name; index n is gun id -n.
    static void SetCustomIcons(std::vector<std::string> names);
    // The index of the custom icon of that name, or -1.
    static int CustomIconIndex(std::string_view name);
    // The name of custom icon `index`, or "" when there is none.
    static std::string CustomIconName(int index);
};

}  // namespace zr
