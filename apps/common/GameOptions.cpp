/*
 * Parse handles one argument per call: it matches the name, steps to the value, checks it and
 * stores it in the matching field of the options. NotOurs leaves the index, the options and the
 * error as they were, so a caller can try the argument as one of its own.
 */
#include "apps/common/GameOptions.h"

#include <cstdlib>

namespace zr {

const char* GameOptions::Usage() {
    return "  --data-dir DIR      where the profile lives (default $XDG_DATA_HOME/zrgame)\n"
           "  --assets DIR        the game's data folder\n"
           "  --config-root URL   configuration server to start from (default: the game settings')\n"
           "  --web-timeout SECONDS\n"
           "                      time-out of each web request (default 15, at most 3600)\n";
}

GameOptions::Result GameOptions::Parse(const std::vector<std::string>& args, std::size_t& i,
                                       GameSetupOptions& out, std::string& error) {
    const std::string& arg = args[i];
    if (arg != "--data-dir" && arg != "--assets" && arg != "--config-root" && arg != "--web-timeout")
        return Result::NotOurs;
    // Tested before i moves, so i stays inside args: with three arguments and "--assets" last, i
    // is 2, 2 + 1 reaches the size, and the result is Bad.
    if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return Result::Bad;
    }
    // i now stands on the value, not past it, so a caller's loop still has to step on.
    const std::string& value = args[++i];
    if (arg == "--data-dir") {
        // An empty path would put the profile in whatever folder the app was started from.
        if (value.empty()) {
            error = "--data-dir takes a folder, not an empty path";
            return Result::Bad;
        }
        out.dataDir = value;
    } else if (arg == "--assets") {
        out.assetsDir = value;
    } else if (arg == "--web-timeout") {
        char* end = nullptr;
        // strtof stops at the first character it can't read, so "15s" leaves end on the "s" and is
        // refused. The negated comparisons also refuse not-a-number, which fails every comparison.
        const float seconds = std::strtof(value.c_str(), &end);
        // A request that may take longer than an hour is one that never ends.
        if (value.empty() || *end != '\0' || !(seconds > 0) || !(seconds <= 3600)) {
            error = "--web-timeout takes a number of seconds above 0, at most 3600";
            return Result::Bad;
        }
        out.webTimeoutSeconds = seconds;
    } else {
        // rfind from position 0 can match only at the very start, which makes it a prefix test; it
        // is case-sensitive.
        if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) {
            error = "--config-root takes an http:// or https:// address";
            return Result::Bad;
        }
        out.configRoot = value;
    }
    return Result::Taken;
}

}  // namespace zr
