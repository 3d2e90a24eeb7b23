// What the start-up screen needs to know about this build.
#pragma once

namespace zr {

class StartupBuild {
public:
    // True for test builds (the game settings' test flag).
    static bool IsTest();
};

}  // namespace zr
