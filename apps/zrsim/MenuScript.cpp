/*
 * Turns script text into a list of MenuStep values that can be carried out in order. Load reads a
 * bounded amount of the file and hands it to Parse, which cuts each line into words and passes
 * them to ReadStep; the first word there decides how the rest is read. The helpers that check
 * words report by string: an empty result means success, anything else is the complaint. Parse
 * puts the line number in front of that complaint and gives up at the first bad line, so a caller
 * gets the whole script or no steps.
 */
#include "apps/zrsim/MenuScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Format.h"

namespace zr {
namespace {

constexpr double kMaxWaitSeconds = 600;
constexpr double kMaxClockHours = 24.0 * 3660;
constexpr int kMaxScore = 1000000;
constexpr int kMaxKills = 10000;  // kills and deaths
constexpr double kMaxMatchSeconds = 100000;

// std::from_chars does not accept a leading plus, so it is skipped here to let "clock +24" read.
// The whole word must be used up, which refuses "5s", and isfinite refuses "inf" and "nan", which
// from_chars would take.
bool ToNumber(const std::string& word, double& out) {
    const char* begin = word.data() + (word.starts_with('+') ? 1 : 0);
    auto r = std::from_chars(begin, word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size() && std::isfinite(out);
}

// No plus is skipped here, so "+5" is refused as a count. "12.5" is refused too, because reading
// stops at the dot, and a value too big for an int comes back as an error code.
bool ToInt(const std::string& word, int& out) {
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size();
}

// Empty when `word` is a number from `least` to `most`, else what the word should have been.
template <class T>
std::string InRange(const std::string& word, T& out, T least, T most, const std::string& what) {
    bool read = false;
    if constexpr (std::is_same_v<T, int>)
        read = ToInt(word, out);
    else
        read = ToNumber(word, out);
    // `read` comes first because a failed read can leave `out` at its old value. A number that
    // reads but lies out of range has already been written to `out`, so a caller must drop the
    // step when text comes back.
    if (read && out >= least && out <= most) return "";
    return Format("{0} takes a number from {1} to {2}, not {3}", what, least, most, word);
}

// Splitting on whitespace also swallows the carriage return of a Windows line ending, which Load's
// binary mode leaves in the text.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// "tap item Weapon_7 at 0.9 0.5": the path may hold spaces (row names do).
std::string ReadTap(const std::vector<std::string>& words, MenuStep& step) {
    std::size_t end = words.size();
    // Five words is the least that holds the verb, a one-word path, "at" and two numbers. With
    // fewer, "at" is taken as part of the path.
    if (words.size() >= 5 && words[words.size() - 3] == "at") {
        double x = 0, y = 0;
        if (auto bad = InRange(words[words.size() - 2], x, 0.0, 1.0, "at"); !bad.empty()) return bad;
        if (auto bad = InRange(words.back(), y, 0.0, 1.0, "at"); !bad.empty()) return bad;
        step.x = static_cast<float>(x);
        step.y = static_cast<float>(y);
        end -= 3;
    }
    // For "tap item Weapon_7 at 0.9 0.5" there are six words, `end` drops to 3 and the target
    // becomes "item Weapon_7". Words are joined by one space, so a run of spaces in the script
    // counts as one.
    for (std::size_t i = 1; i < end; ++i) step.target += (i > 1 ? " " : "") + words[i];
    return step.target.empty() ? "tap needs a path" : "";
}

std::string ReadFinish(const std::vector<std::string>& words, MenuStep& step) {
    if (words.size() < 2 || (words[1] != "win" && words[1] != "lose" && words[1] != "draw"))
        return "finish takes win, lose or draw";
    step.target = words[1];
    // The verb and the result make two words, so complete pairs keep the count even: "finish win
    // score" has three and is refused.
    if (words.size() % 2 != 0) return "finish takes pairs of a name and a number after the result";
    for (std::size_t i = 2; i + 1 < words.size(); i += 2) {
        const std::string& key = words[i];
        const std::string& value = words[i + 1];
        // Only the branch of the matching key is evaluated, so one field is written per pair. A
        // key given twice keeps its last value.
        std::string bad = key == "score"      ? InRange(value, step.score, 0, kMaxScore, key)
                          : key == "kills"    ? InRange(value, step.kills, 0, kMaxKills, key)
                          : key == "deaths"   ? InRange(value, step.deaths, 0, kMaxKills, key)
                          : key == "grenades" ? InRange(value, step.grenades, 0, kMaxKills, key)
                          : key == "time"
                              ? InRange(value, step.seconds, 0.0, kMaxMatchSeconds, key)
                              : "finish knows score, time, kills, deaths and grenades, not " + key;
        if (!bad.empty()) return bad;
    }
    // This waits until the loop is over because the pairs may come in any order. Kills default to
    // 0, so "grenades 3" alone is refused.
    if (step.grenades > step.kills) return "grenades takes at most the kills";
    return "";
}

// Empty when the step reads, else what is wrong with it.
std::string ReadStep(const std::vector<std::string>& words, MenuStep& step) {
    // Needs at least one word; Parse skips empty lines before it calls this.
    const std::string& verb = words[0];
    if (verb == "tap") {
        step.kind = MenuStep::Kind::Tap;
        return ReadTap(words, step);
    }
    if (verb == "wait" || verb == "clock") {
        const bool wait = verb == "wait";
        step.kind = wait ? MenuStep::Kind::Wait : MenuStep::Kind::Clock;
        if (words.size() != 2) return verb + " takes one number";
        // Both verbs share `number`, in seconds for wait and in hours for clock, so the reader
        // must look at `kind` first.
        return InRange(words[1], step.number, 0.0, wait ? kMaxWaitSeconds : kMaxClockHours, verb);
    }
    if (verb == "store") {
        step.kind = MenuStep::Kind::Store;
        step.target = words.size() == 2 ? words[1] : "";
        return step.target == "approve" || step.target == "decline" || step.target == "cancel"
                   ? ""
                   : "store takes approve, decline or cancel";
    }
    if (verb == "finish") {
        step.kind = MenuStep::Kind::Finish;
        return ReadFinish(words, step);
    }
    if (verb == "expect") {
        step.kind = MenuStep::Kind::Expect;
        // With any other word count the target stays empty and fails the check below. The value
        // itself is not examined here: "expect coins abc" still reads as a step.
        if (words.size() == 3) {
            step.target = words[1];
            step.value = words[2];
        }
        return step.target == "coins" || step.target == "owned" || step.target == "window" ||
                       step.target == "armour"
                   ? ""
                   : "expect takes coins, armour, owned or window and a value";
    }
    return "it does nothing a menu script knows";
}

}  // namespace

std::optional<std::vector<MenuStep>> MenuScript::Parse(const std::string& text, std::string& error) {
    std::vector<MenuStep> steps;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so the number in an error matches the one an editor
        // shows.
        ++number;
        // The cut is made at the first '#' wherever it stands, so a tap path cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        MenuStep step;
        step.line = number;
        for (const auto& w : words) step.text += (step.text.empty() ? "" : " ") + w;
        if (const std::string problem = ReadStep(words, step); !problem.empty()) {
            error = Format("line {0} does not read: {1} ({2})", number, step.text, problem);
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::vector<MenuStep>> MenuScript::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the menu script " + path.string();
        return std::nullopt;
    }
    // One byte more than the limit is asked for, so that a file of exactly kMaxBytes passes while
    // a longer one shows itself by filling the extra byte.
    std::string text(kMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        error = Format("the menu script {0} is larger than {1} bytes", path.string(), kMaxBytes);
        return std::nullopt;
    }
    // Reaching the end before the buffer is full sets the stream's eof and fail bits, which is
    // normal here. Only bad() tells of a real read error.
    if (in.bad()) {
        error = "cannot read the menu script " + path.string();
        return std::nullopt;
    }
    return Parse(text, error);
}

}  // namespace zr
