// A scripted visit of the menus, one step per line ('#' starts a comment):
//   tap PATH [at X Y]          press and release on the active object whose path ends with PATH
//                              (at X, Y fractions of its rectangle, 0 to 1; the centre by default)
//   wait SECONDS               let game time pass (0 to 600)
//   clock +HOURS               move the wall clock on (daily rewards; 0 to 87840, ten years)
//   store approve|decline|cancel   how the store answers the next purchases
//   finish win|lose|draw [score N] [time SECONDS] [kills N] [deaths N] [grenades N]
//                              end the match in progress with that outcome (the first
//                              `grenades` of the kills thrown, the others with the primary weapon);
//                              score 0 to 1000000, time 0 to 100000, kills and deaths 0 to 10000,
//                              grenades 0 to the kills
//   expect coins N | expect armour N | expect owned ID | expect window NAME   check the game's state
// A script is at most 1 MB; a number outside its range is refused with the line that holds it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zr {

struct MenuStep {
    enum class Kind { Tap, Wait, Clock, Store, Finish, Expect };

    Kind kind = Kind::Tap;
    int line = 0;
    std::string text;         // the line as written, for the report
    std::string target;       // tap: the path; store: the answer; finish: the result; expect: what
    std::string value;        // expect: the expected value
    float x = 0.5f, y = 0.5f; // tap: where in the rectangle
    double number = 0;        // wait: seconds; clock: hours
    int score = 0, kills = 0, deaths = 0, grenades = 0;
    double seconds = 0;       // finish: played time
};

class MenuScript {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // The steps, or nothing with `error` naming the line that does not read.
    static std::optional<std::vector<MenuStep>> Parse(const std::string& text, std::string& error);
    // Reads at most kMaxBytes, so an endless input (a device, a pipe) is refused, not swallowed.
    static std::optional<std::vector<MenuStep>> Load(const std::filesystem::path& path, std::string& error);
};

}  // namespace zr
