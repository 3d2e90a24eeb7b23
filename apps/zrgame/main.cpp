// zrgame: the game in a window, drawn with OpenGL, played with mouse and keyboard or touches.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/zrgame/ClientApp.h"
#include "apps/zrgame/ClientOptions.h"
#include "apps/zrgame/LeakReports.h"

// Read by the leak checker of sanitised builds when the process starts: the system libraries'
// own allocations are left out, quietly.
extern "C" const char* __lsan_default_suppressions() { return zr::LeakSuppressions(); }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    bool help = false;
    auto options = zr::ClientOptions::Parse(args, error, help);
    if (help) {
        std::fputs(zr::ClientOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (!options) {
        std::fprintf(stderr, "zrgame: %s\n%s", error.c_str(), zr::ClientOptions::Usage().c_str());
        return 2;
    }
    if (options->game.assetsDir.empty()) options->game.assetsDir = ZR_DEFAULT_ASSETS_DIR;
    return zr::ClientApp(std::move(*options)).Run();
}
