/*
 * Turns the words of the command line into one SimOptions value, or into an error message and no
 * value. Parse walks the arguments from left to right, offers each to the shared GameOptions
 * parser first, and checks the values through small strict readers for numbers, lists and dates.
 * Defaults and checks that involve several options come after the walk, so they do not depend on
 * the order in which the options were written. The first problem ends the parse, and the
 * half-filled options are dropped with it. The help text repeats many of the bounds and defaults
 * by hand, so a change to one needs the same change in the other.
 */
#include "apps/zrsim/SimOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "apps/common/GameOptions.h"

namespace zr {
namespace {

// Seconds above 0 and at most a day: anything longer is a typo, and "inf" or "nan" no time at all.
constexpr float kMaxSeconds = 86400;

// strtof stops at the first character it cannot use, so `end` must stand on the terminator for the
// whole text to count: "5m" fails. Empty text needs its own test, because there `end` stands on
// the terminator too. A number too large for a float, such as 1e50, comes back infinite and is
// refused. `out` is written even when the result is false.
bool ParseNumber(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && std::isfinite(out) && out > 0;
}

// The upper bound is included: 86400 passes and 86401 does not. Zero is already refused by
// ParseNumber, so an option read through here cannot be used to ask for "no time".
bool ParseSeconds(const std::string& text, float& out) {
    return ParseNumber(text, out) && out <= kMaxSeconds;
}

// from_chars takes no leading space or sign for an unsigned, so "-1" and "+1" fail instead of
// wrapping or passing. Empty text and a number that does not fit report an error code, and the
// pointer test refuses trailing characters such as the "x" in "12x".
bool ParseNumber(const std::string& text, unsigned& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Reads through the unsigned overload, so negative numbers are refused. The bound of 1000000 also
// keeps the cast to int in range. `out` keeps its old value on failure.
bool ParseNumber(const std::string& text, int& out) {
    unsigned value = 0;
    if (!ParseNumber(text, value) || value > 1000000u) return false;
    out = static_cast<int>(value);
    return true;
}

// Values separated by commas, each parsed by ParseNumber and at most `limit`.
template <class T>
bool ParseList(const std::string& text, std::vector<T>& out, T limit) {
    // The list replaces what `out` held, so the default distances vanish instead of being added
    // to. After a failure `out` holds the values read before the bad one.
    out.clear();
    std::size_t start = 0;
    // The comparison includes the end of the text, so an empty last item is still parsed and
    // refused: "5," fails, as do "5,,15" and an empty list. For "5,15" the items start at 0 and 2,
    // then `start` becomes 5, which is past the size of 4, and the loop ends.
    while (start <= text.size()) {
        // find gives npos when no comma is left; the minimum turns that into the end of the text,
        // so the last item is cut like the others and `comma + 1` cannot wrap round to 0.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        T value{};
        // ParseNumber is picked by the type T: the float overload wants a finite number above 0,
        // while the int overload lets 0 through.
        if (!ParseNumber(text.substr(start, comma - start), value) || value > limit) return false;
        out.push_back(static_cast<T>(value));
        start = comma + 1;
    }
    return !out.empty();
}

}  // namespace

// Reads the text in two stages: the pattern and rough ranges first, then the calendar, by building
// the date and looking at what came out.
std::optional<DateTime> SimOptions::ParseDate(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char dash1 = 0, dash2 = 0, rest = 0;
    // The sixth conversion is there to catch trailing text: a plain date fills five fields, while
    // "2024-05-01x" fills six and is refused. The widths are upper limits, so "2024-5-1" is read
    // as well.
    if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d%c", &year, &dash1, &month, &dash2, &day, &rest) != 5 ||
        dash1 != '-' || dash2 != '-' || year < 1971 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // Day 31 passes the range test for each month, so a short month can spill over. From 31 April
    // the date lands in May, month 5 differs from the 4 that was typed, and nothing is returned.
    // The spill is at most three days, so comparing the month is enough.
    const DateTime date = DateTime::From(year, month, day);
    if (date.Month() != month) return std::nullopt;  // 31 April rolled over
    return date;
}

const char* SimOptions::Usage() {
    // Kept in a static string, built at the first call, because the caller gets a bare pointer
    // into it; a local string would be gone by the time the text is printed.
    static const std::string text =
        std::string(
            "usage: zrsim [options]\n"
            "  --until main-menu   stop once the main menu has loaded (default)\n") +
        GameOptions::Usage() +
        "  --profile           print the player's inventory once the main menu is reached\n"
        "  --seed N            seed of the game's random numbers (default 1)\n"
        "  --timeout SECONDS   give up when start-up takes longer than this (default 120, at most 86400)\n"
        "  --linger SECONDS    keep running this long after the stop point, at real-time pace, so\n"
        "                      late answers of servers arrive (default 0)\n"
        "  --map-info N        load map N of the game data, build or load its navigation mesh and\n"
        "                      print its size, mesh and spawn points\n"
        "  --menu SCRIPT       once the main menu is up, play the steps of SCRIPT (taps, waits, a\n"
        "                      moved clock, store answers, match results, checks) and print the\n"
        "                      profile after each\n"
        "  --ads watched|skipped  every advertisement is watched to the end, or closed early\n"
        "                      (default: none can be shown; watched with --menu and --days)\n"
        "  --days D            play D days: each day the game starts, the daily reward is claimed,\n"
        "                      matches are played, daily tasks and battle-pass rewards are taken;\n"
        "                      the progression and the coins are printed after each day\n"
        "  --from YYYY-MM-DD   the first day of --days (default: today)\n"
        "  --premium           with --days, buy the premium pass and last season's offers\n"
        "  --range             the firing range: spawn on a map with every weapon of the catalogue,\n"
        "                      empty each at a wall (magazines, reloads, grenades, switches) and\n"
        "                      print shots, hits, reloads and time per magazine\n"
        "  --mode ffa|tdm|ms   whole matches, free-for-all, team match or mission, against bots, the\n"
        "                      player played by an autopilot; prints each match's scoreboard, winner,\n"
        "                      end reason and time\n"
        "  --mission K         the mission of --mode ms (default 0), numbered from 0\n"
        "  --valiant           the mission's harder variant\n"
        "  --mobile            the matches on the phone's path (touch controls), each played twice\n"
        "                      with the same seed: without the aim assists, then with auto-aim and\n"
        "                      auto-shoot on; prints how often auto-aim locked and auto-shoot fired\n"
        "                      and the player's hit rate in both (free-for-all unless --mode)\n"
        "  --matches K         how many matches to play (default 1; with --days, matches a day,\n"
        "                      default 4)\n"
        "  --trace-bot N       with --mode, log every decision of the bot with id N (bots count from\n"
        "                      1): each action's score and the one that won\n"
        "  --match-time SECONDS  how long each match lasts (default: the game data's)\n"
        "  --goal KILLS        the kills that win a match (default: the game data's for the mode)\n"
        "  --record FILE       keep each match as a replay in FILE (with --matches, match n in\n"
        "                      FILE-n; with --mobile, the play with the assists in FILE-assists)\n"
        "  --replay FILE       play a recorded match again headless and print its scoreboard, winner,\n"
        "                      end reason and time (exit 1 when it went another way than recorded,\n"
        "                      2 when the file cannot be read, 5 when it is of another build or data)\n"
        "  --bots N            free-for-alls and team matches of N bots (1 to 60) instead of nine;\n"
        "                      team matches keep their sides even, so an even N plays N - 1\n"
        "  --frame-stats       print to standard error the resident memory after each match and,\n"
        "                      after the matches, the frame times (median, 99th percentile, worst),\n"
        "                      the CPU time per second of game time and the peak resident memory\n"
        "  --duel              the damage duel: a dummy wearing the player's body down a clear lane,\n"
        "                      shot with each weapon at each distance, chest and head, with and\n"
        "                      without armour, standing and then walking; prints every case's damage\n"
        "                      per hit and hits to kill beside the formula's (exit 1 on a mismatch)\n"
        "  --map N             the map of the matches, the range or the duel (default 0; 1 for\n"
        "                      the duel)\n"
        "  --weapons LIST      the range's or the duel's weapons, ids separated by commas (default: all)\n"
        "  --distances LIST    the duel's distances in metres, separated by commas (default 5,15,30,60)\n"
        "  --magazines N       magazines to empty per weapon at the range (default: all)\n"
        "  --figures FILE      with --mode or --duel, also write each match's (or case's) figures to\n"
        "                      FILE as JSON: lengths of lives, spawn kills, places, times to kill\n"
        "  --own-profile       with --mode, play with the profile of the data directory (and keep\n"
        "                      what the matches change) instead of a fresh one in memory\n"
        "  --balance DIR       the balance report: every map and mode over --matches seeds (default\n"
        "                      80), the duel, each mission with the arsenal of its day, run in\n"
        "                      parallel processes; writes DIR/index.html (SVG charts) and CSV files\n"
        "  --jobs J            processes the balance report runs at once (default: one per core)\n"
        "  --help              this text\n";
    return text.c_str();
}

std::filesystem::path SimOptions::DefaultDataDir() { return GameSetup::DefaultDataDir(); }

// On failure the result is empty and `error` holds the message. On success the options have passed
// the combination checks at the end, except when help was asked for, which returns early without
// them. When an option is given twice, the later value replaces the earlier one.
std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string& error, bool& help) {
    SimOptions options;
    options.game.dataDir = DefaultDataDir();
    help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to the option's own element: it still names the option after `value` has
        // moved `i` on, which the messages and the branches shared by two options rely on.
        const std::string& arg = args[i];
        // Takes the next argument as the option's value. It advances the loop's own `i`, so the
        // value is not looked at again as an option. Call it once per option, since a second call
        // would consume another argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // The shared options come first: a name taken there does not reach the chain below, so a
        // new option here must not reuse one of those names.
        const auto shared = GameOptions::Parse(args, i, options.game, error);
        if (shared == GameOptions::Result::Bad) return std::nullopt;
        if (shared == GameOptions::Result::Taken) continue;
        if (arg == "--help" || arg == "-h") {
            // The rest of the line is not read, so a mistake after --help goes unreported, while
            // one before it has already ended the parse.
            help = true;
            return options;
        } else if (arg == "--until") {
            if (!value(v)) return std::nullopt;
            if (v != "main-menu") {
                error = "--until takes main-menu, not '" + v + "'";
                return std::nullopt;
            }
            options.until = Until::MainMenu;
        } else if (arg == "--profile") {
            options.printProfile = true;
        } else if (arg == "--seed") {
            // The whole range of unsigned is accepted, 0 included. In a combined test like this
            // one the option's own message replaces the "needs a value" text that `value` leaves
            // behind.
            if (!value(v) || !ParseNumber(v, options.seed)) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
        } else if (arg == "--timeout") {
            if (!value(v) || !ParseSeconds(v, options.timeoutSeconds)) {
                error = "--timeout takes a number of seconds above 0, at most 86400";
                return std::nullopt;
            }
        } else if (arg == "--map-info") {
            unsigned index = 0;
            // The bound keeps the later cast to int in range; whether the game data has such a map
            // is not checked here.
            if (!value(v) || !ParseNumber(v, index) || index > 1000000u) {
                error = "--map-info takes a map index (0 or more)";
                return std::nullopt;
            }
            options.mapInfo = static_cast<int>(index);
        } else if (arg == "--menu") {
            if (!value(v)) return std::nullopt;
            options.menuScript = v;
        } else if (arg == "--ads") {
            if (!value(v)) return std::nullopt;
            if (v != "watched" && v != "skipped") {
                error = "--ads takes watched or skipped, not '" + v + "'";
                return std::nullopt;
            }
            options.ads = v;
        } else if (arg == "--days") {
            unsigned count = 0;
            if (!value(v) || !ParseNumber(v, count) || count < 1 || count > 1000) {
                error = "--days takes a whole number from 1 to 1000";
                return std::nullopt;
            }
            options.days = static_cast<int>(count);
        } else if (arg == "--from") {
            // The text is parsed only to check it and is stored as typed. SimRunner::RunDays
            // parses it again and uses the result unchecked, so this test must stay as strict as
            // that use.
            if (!value(v) || !ParseDate(v)) {
                error = "--from takes a date as YYYY-MM-DD";
                return std::nullopt;
            }
            options.fromDate = v;
        } else if (arg == "--premium") {
            options.premium = true;
        } else if (arg == "--range") {
            options.range = true;
        } else if (arg == "--duel") {
            options.duel = true;
        } else if (arg == "--distances") {
            // The type of the limit selects the float reader, so "7.5" is allowed; each distance
            // must be above 0 and at most 500.
            if (!value(v) || !ParseList(v, options.duelDistances, 500.0f)) {
                error = "--distances takes metres above 0 separated by commas";
                return std::nullopt;
            }
        } else if (arg == "--map") {
            unsigned index = 0;
            if (!value(v) || !ParseNumber(v, index) || index > 1000000u) {
                error = "--map takes a map index (0 or more)";
                return std::nullopt;
            }
            options.map = static_cast<int>(index);
            // Tells "--map 0" apart from no --map at all, which the value alone cannot do because
            // 0 is also the default. The duel's default below needs the difference.
            options.mapGiven = true;
        } else if (arg == "--mode") {
            if (!value(v)) return std::nullopt;
            if (v != "ffa" && v != "tdm" && v != "ms") {
                error = "--mode takes ffa, tdm or ms, not '" + v + "'";
                return std::nullopt;
            }
            options.mode = v == "ffa" ? GameMode::FFA : v == "tdm" ? GameMode::TDM : GameMode::MS;
        } else if (arg == "--mobile") {
            options.mobile = true;
        } else if (arg == "--mission") {
            unsigned number = 0;
            if (!value(v) || !ParseNumber(v, number) || number > 1000u) {
                error = "--mission takes a mission number (0 or more)";
                return std::nullopt;
            }
            options.mission = static_cast<int>(number);
        } else if (arg == "--valiant") {
            options.valiant = true;
        } else if (arg == "--matches") {
            unsigned count = 0;
            if (!value(v) || !ParseNumber(v, count) || count < 1 || count > 10000u) {
                error = "--matches takes a whole number from 1";
                return std::nullopt;
            }
            options.matches = static_cast<int>(count);
            // Keeps an explicit "--matches 1" from being taken for the default and raised to 4
            // when --days is given.
            options.matchesGiven = true;
        } else if (arg == "--trace-bot") {
            unsigned id = 0;
            // An id starts at 1, so the default of -1 cannot be typed and stands for "no bot
            // traced" in the check below.
            if (!value(v) || !ParseNumber(v, id) || id < 1 || id > 1000000u) {
                error = "--trace-bot takes a bot's id (1 or more)";
                return std::nullopt;
            }
            options.traceBot = static_cast<int>(id);
        } else if (arg == "--match-time" || arg == "--goal") {
            unsigned number = 0;
            if (!value(v) || !ParseNumber(v, number) || number < 1 || number > 100000u) {
                error = arg + " takes a whole number from 1";
                return std::nullopt;
            }
            (arg == "--goal" ? options.goal : options.matchTime) = static_cast<int>(number);
        } else if (arg == "--record" || arg == "--replay") {
            if (!value(v)) return std::nullopt;
            // An empty path is how the checks below recognise that the option was not given, so an
            // empty name has to be refused here instead of passing as absent.
            if (v.empty()) {
                error = arg + " takes a file";
                return std::nullopt;
            }
            (arg == "--record" ? options.record : options.replay) = v;
        } else if (arg == "--bots") {
            unsigned count = 0;
            if (!value(v) || !ParseNumber(v, count) || count < 1 || count > 60u) {
                error = "--bots takes a number of bots from 1 to 60";
                return std::nullopt;
            }
            options.bots = static_cast<int>(count);
        } else if (arg == "--frame-stats") {
            options.frameStats = true;
        } else if (arg == "--magazines") {
            unsigned count = 0;
            // Zero is let through on purpose: it means all magazines, the same as leaving the
            // option out.
            if (!value(v) || !ParseNumber(v, count) || count > 1000u) {
                error = "--magazines takes a whole number";
                return std::nullopt;
            }
            options.rangeMagazines = static_cast<int>(count);
        } else if (arg == "--weapons") {
            // The limit of 100000 is tighter than the reader's own 1000000 and is the one that
            // counts here. Being an int, it also selects the whole-number reader.
            if (!value(v) || !ParseList(v, options.rangeWeapons, 100000)) {
                error = "--weapons takes weapon ids separated by commas";
                return std::nullopt;
            }
        } else if (arg == "--figures") {
            if (!value(v) || v.empty()) {
                error = "--figures takes a file";
                return std::nullopt;
            }
            options.figures = v;
        } else if (arg == "--own-profile") {
            options.ownProfile = true;
        } else if (arg == "--balance") {
            if (!value(v) || v.empty()) {
                error = "--balance takes a directory";
                return std::nullopt;
            }
            options.balance = v;
        } else if (arg == "--jobs") {
            unsigned count = 0;
            // Zero is refused although the field's default is 0: one process per core is had by
            // leaving the option out.
            if (!value(v) || !ParseNumber(v, count) || count < 1 || count > 256u) {
                error = "--jobs takes a whole number from 1 to 256";
                return std::nullopt;
            }
            options.jobs = static_cast<int>(count);
        } else if (arg == "--linger") {
            if (!value(v) || !ParseSeconds(v, options.lingerSeconds)) {
                error = "--linger takes a number of seconds above 0, at most 86400";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if ((!options.menuScript.empty() || options.days > 0) && options.ads.empty()) options.ads = "watched";
    // Has to come before the checks below, which look at `mode`: it is what lets --mobile alone
    // satisfy --record, --trace-bot and --bots, and what makes --mobile clash with --replay.
    if (options.mobile && !options.mode) options.mode = GameMode::FFA;
    if (options.days > 0 && !options.matchesGiven) options.matches = 4;
    // The warehouse has no lane long enough for the duel's distances; the harbour has.
    if (options.duel && !options.mapGiven) options.map = 1;
    if (!options.record.empty() && !options.mode) {
        error = "--record keeps matches: it needs --mode (or --mobile)";
        return std::nullopt;
    }
    // The mode test also covers --mobile, which has set a mode by now.
    if (!options.replay.empty() && (options.mode || !options.record.empty())) {
        error = "--replay plays the recorded match: it takes no --mode, --mobile or --record";
        return std::nullopt;
    }
    // A replay counts as well as a mode, since it plays a match with bots in it.
    if (options.traceBot >= 0 && !options.mode && options.replay.empty()) {
        error = "--trace-bot goes with --mode or --replay: only matches have bots";
        return std::nullopt;
    }
    if (!options.menuScript.empty() && options.days > 0) {
        error = "--menu and --days do not go together";
        return std::nullopt;
    }
    // `bots` is optional, so this asks whether the option was given. "--mobile --bots 20" passes
    // because the mode has become free-for-all, while a mission is refused.
    if (options.bots && (!options.mode || *options.mode == GameMode::MS)) {
        error = "--bots goes with --mode ffa or tdm";
        return std::nullopt;
    }
    return options;
}

}  // namespace zr
