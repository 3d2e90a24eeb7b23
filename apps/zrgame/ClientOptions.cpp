/*
 * Turns the command line into a ClientOptions or an error message. Parse walks the arguments from
 * left to right, lets GameOptions take its own first, and matches the rest in a chain where a
 * value must pass ParseWhole, ParseSeconds or a test for being empty. The first bad argument ends
 * the parse, a repeated option keeps its last value, and the combination with --replay is checked
 * once everything has been read. Usage holds the help text.
 */
#include "apps/zrgame/ClientOptions.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "apps/common/GameOptions.h"

namespace zr {
namespace {

// Game seconds up to a day: "inf", "nan" and anything longer are refused.
bool ParseSeconds(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // strtof leaves end where it stopped, so "12x" is refused for what follows the number. An
    // empty text would stop at its own terminator and pass as 0, hence the separate test. A NaN
    // fails both comparisons.
    return !text.empty() && end && *end == '\0' && out >= 0 && out <= 86400;
}

// The whole text must be one number in [least, most]. from_chars stops at the x of "12x", so the
// pointer test refuses it, and a number too big for Int gives an error instead of wrapping.
// Leading spaces and a plus sign are refused too.
template <class Int>
bool ParseWhole(const std::string& text, Int& out, Int least, Int most = std::numeric_limits<Int>::max()) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && out >= least && out <= most;
}

// The largest window side a GL 3.3 context is sure to draw into.
constexpr int kMaxSide = 16384;

}  // namespace

const std::string& ClientOptions::Usage() {
    static const std::string text =
        std::string("usage: zrgame [options]\n") + GameOptions::Usage() +
        "  --seed N            seed of the game's random numbers (default 1)\n"
        "  --width N, --height N   window size (default 1280 x 720)\n"
        "  --fullscreen        start full screen (F11 or Alt+Enter switches)\n"
        "  --mobile            the phone's path: mouse and touches become touches\n"
        "  --map NAME|N        skip start-up: load a map scene with a free camera at a spawn point\n"
        "  --screenshot FILE   write a PNG of the frame at --at SECONDS of game time (F12 any time)\n"
        "  --at SECONDS        when --screenshot is taken (default 0: the first frame)\n"
        "  --script FILE       play a scripted input sequence (JSON, see apps/zrgame/script)\n"
        "  --quit-at SECONDS   quit after this much game time\n"
        "  --frames N          quit after N displayed frames\n"
        "  --match-time SECONDS  how long a match lasts (default: the game data's)\n"
        "  --goal KILLS        the kills that win a match, in every mode (default: the game data's)\n"
        "  --record FILE       keep each match played as a replay in FILE (then FILE-2, ...); the\n"
        "                      last matches are kept in DIR/replays anyway\n"
        "  --replay FILE       watch a recorded match: Space pauses, - and + halve and double the\n"
        "                      speed, N jumps to the next kill, V switches between the player's view\n"
        "                      and a free camera (WASD, Q and E, the mouse with the right button\n"
        "                      held); Escape quits\n"
        "  --unpaced           no vsync and no timer: draw frames as fast as the machine allows\n"
        "  --steps-per-frame N with --unpaced, run N game steps (1 to 4) for each frame drawn, as a\n"
        "                      display of 60 / N frames a second does (default 1)\n"
        "  --frame-stats       print frame and drawing times at exit (and wait for drawing each frame)\n"
        "  --help              this text\n";
    return text;
}

std::optional<ClientOptions> ClientOptions::Parse(const std::vector<std::string>& args, std::string& error,
                                                  bool& help) {
    ClientOptions options;
    options.game.dataDir = GameSetup::DefaultDataDir();
    help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        switch (GameOptions::Parse(args, i, options.game, error)) {
            case GameOptions::Result::Taken: continue;
            case GameOptions::Result::Bad: return std::nullopt;
            case GameOptions::Result::NotOurs: break;
        }
        std::string v;
        // Moves i onto the value, so the loop goes on behind it: in "--width 800 --mobile", i goes
        // from 0 to 1 here and to 2 in the loop. arg stays bound to the option's own element and
        // still names it in errors.
        auto value = [&]() {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        auto bad = [&](const char* what) {
            error = arg + " takes " + what;
            return std::nullopt;
        };
        // Returns at once: what follows --help is not looked at, but a bad argument before it has
        // already ended the parse.
        if (arg == "--help" || arg == "-h") {
            help = true;
            return options;
        } else if (arg == "--seed") {
            // The bound is written 0u because ParseWhole deduces one type from the seed and the
            // bound together, and the seed is unsigned. For such a type from_chars takes no minus
            // sign, so "-1" is refused.
            if (!value() || !ParseWhole(v, options.seed, 0u)) return bad("a whole number");
        } else if (arg == "--width") {
            if (!value() || !ParseWhole(v, options.width, 64, kMaxSide))
                return bad("a width from 64 to 16384");
        } else if (arg == "--height") {
            if (!value() || !ParseWhole(v, options.height, 64, kMaxSide))
                return bad("a height from 64 to 16384");
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--mobile") {
            options.mobile = true;
        } else if (arg == "--map") {
            if (!value() || v.empty()) return bad("a map scene name or index");
            options.map = v;
        } else if (arg == "--screenshot") {
            if (!value() || v.empty()) return bad("a file name");
            options.screenshot = v;
        } else if (arg == "--at") {
            if (!value() || !ParseSeconds(v, options.screenshotAt))
                return bad("a number of seconds from 0 to 86400");
        } else if (arg == "--script") {
            if (!value() || v.empty()) return bad("a file name");
            options.script = v;
        } else if (arg == "--quit-at") {
            // Stored only once it is valid. An explicit 0 is still a set value, unlike leaving
            // --quit-at out.
            float seconds = 0;
            if (!value() || !ParseSeconds(v, seconds)) return bad("a number of seconds from 0 to 86400");
            options.quitAt = seconds;
        } else if (arg == "--frames") {
            int frames = 0;
            if (!value() || !ParseWhole(v, frames, 1)) return bad("a number of frames from 1");
            options.frames = frames;
        } else if (arg == "--match-time" || arg == "--goal") {
            int number = 0;
            // Both numbers lie in 1 to 100000: ParseWhole holds the lower end, the second test the
            // upper.
            if (!value() || !ParseWhole(v, number, 1) || number > 100000) return bad("a whole number from 1");
            (arg == "--goal" ? options.goal : options.matchTime) = number;
        } else if (arg == "--record" || arg == "--replay") {
            if (!value() || v.empty()) return bad("a file name");
            (arg == "--record" ? options.record : options.replay) = v;
        } else if (arg == "--unpaced") {
            options.unpaced = true;
        } else if (arg == "--steps-per-frame") {
            // ClientApp::StepsDue returns this number as it is on unpaced runs, without the clamp
            // it uses on paced ones, so the range is held here.
            int steps = 0;
            if (!value() || !ParseWhole(v, steps, 1) || steps > 4) return bad("a number of steps from 1 to 4");
            options.stepsPerFrame = steps;
        } else if (arg == "--frame-stats") {
            options.frameStats = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // Comes after the loop because the options may stand in any order. Empty names were refused
    // above, so an empty field here means that its option was not given.
    if (!options.replay.empty() &&
        (!options.map.empty() || !options.script.empty() || !options.record.empty())) {
        error = "--replay plays the recorded match: it takes no --map, --script or --record";
        return std::nullopt;
    }
    return options;
}

}  // namespace zr
