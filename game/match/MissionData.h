// One mission's match time and coin reward; the game data holds one per mission number, shared
// by every map.
#pragma once

namespace zr {

class FieldReader;

struct MissionData {
    int Duration = 0;  // seconds of match time
    int Reward = 0;    // coins paid on the results screen

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
