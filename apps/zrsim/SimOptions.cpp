#include "apps/zrsim/SimOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace zr {
namespace {

bool ParseNumber(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && out > 0;
}

bool ParseNumber(const std::string& text, unsigned& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseList(const std::string& text, std::vector<int>& out) {
    out.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        unsigned id = 0;
        if (!ParseNumber(text.substr(start, comma - start), id) || id > 100000u) return false;
        out.push_back(static_cast<int>(id));
        start = comma + 1;
    }
    return !out.empty();
}

}  // namespace

const char* SimOptions::Usage() {
    return "usage: zrsim [options]\n"
           "  --until main-menu   stop once the main menu has loaded (default)\n"
           "  --data-dir DIR      where the profile lives (default $XDG_DATA_HOME/zrgame)\n"
           "  --assets DIR        the game's data folder\n"
           "  --config-root URL   configuration server to start from (default: the game settings')\n"
           "  --profile           print the player's inventory once the main menu is reached\n"
           "  --seed N            seed of the game's random numbers (default 1)\n"
           "  --timeout SECONDS   give up after this much game time (default 120)\n"
           "  --linger SECONDS    keep running this long after the stop point, at real-time pace, so\n"
           "                      late answers of servers arrive (default 0)\n"
           "  --map-info N        load map N of the game data, build or load its navigation mesh and\n"
           "                      print its size, mesh and spawn points\n"
           "  --range             the firing range: spawn on a map with every weapon of the catalogue,\n"
           "                      empty each at a wall (magazines, reloads, grenades, switches) and\n"
           "                      print shots, hits, reloads and time per magazine\n"
           "  --map N             the range's map (default 0)\n"
           "  --weapons LIST      the range's weapons, ids separated by commas (default: all)\n"
           "  --magazines N       magazines to empty per weapon at the range (default: all)\n"
           "  --help              this text\n";
}

std::filesystem::path SimOptions::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zrgame";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zrgame";
    return std::filesystem::current_path() / "zrgame-data";
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string& error, bool& help) {
    SimOptions options;
    options.dataDir = DefaultDataDir();
    help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            help = true;
            return options;
        } else if (arg == "--until") {
            if (!value(v)) return std::nullopt;
            if (v != "main-menu") {
                error = "--until takes main-menu, not '" + v + "'";
                return std::nullopt;
            }
            options.until = Until::MainMenu;
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            options.dataDir = v;
        } else if (arg == "--assets") {
            if (!value(v)) return std::nullopt;
            options.assetsDir = v;
        } else if (arg == "--config-root") {
            if (!value(v)) return std::nullopt;
            if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
                error = "--config-root takes an http:// or https:// address";
                return std::nullopt;
            }
            options.configRoot = v;
        } else if (arg == "--profile") {
            options.printProfile = true;
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, options.seed)) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
        } else if (arg == "--timeout") {
            if (!value(v) || !ParseNumber(v, options.timeoutSeconds)) {
                error = "--timeout takes a number of seconds above 0";
                return std::nullopt;
            }
            options.timeoutGiven = true;
        } else if (arg == "--range") {
            options.range = true;
        } else if (arg == "--map") {
            unsigned index = 0;
            if (!value(v) || !ParseNumber(v, index) || index > 1000000u) {
                error = "--map takes a map index (0 or more)";
                return std::nullopt;
            }
            options.map = static_cast<int>(index);
        } else if (arg == "--magazines") {
            unsigned count = 0;
            if (!value(v) || !ParseNumber(v, count) || count > 1000u) {
                error = "--magazines takes a whole number";
                return std::nullopt;
            }
            options.rangeMagazines = static_cast<int>(count);
        } else if (arg == "--weapons") {
            if (!value(v) || !ParseList(v, options.rangeWeapons)) {
                error = "--weapons takes weapon ids separated by commas";
                return std::nullopt;
            }
        } else if (arg == "--map-info") {
            unsigned index = 0;
            if (!value(v) || !ParseNumber(v, index) || index > 1000000u) {
                error = "--map-info takes a map index (0 or more)";
                return std::nullopt;
            }
            options.mapInfo = static_cast<int>(index);
        } else if (arg == "--linger") {
            if (!value(v) || !ParseNumber(v, options.lingerSeconds)) {
                error = "--linger takes a number of seconds above 0";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace zr
