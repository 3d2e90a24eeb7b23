// zrgame: the game in a window, drawn with OpenGL, played with mouse and keyboard or touches.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/zrgame/ClientApp.h"
#include "apps/zrgame/ClientOptions.h"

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
