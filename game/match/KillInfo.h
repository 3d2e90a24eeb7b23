// One kill by the local player, as the kit's local-kill event carries it.
#pragma once

#include <string>

namespace zr {

struct KillInfo {
    std::string Killer;
    std::string Killed;
    std::string KillMethod;  // the weapon's name
    bool byHeadShot = false;
};

}  // namespace zr
