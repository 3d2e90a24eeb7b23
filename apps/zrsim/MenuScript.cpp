/*
 * Turns script text into a list of steps, all or nothing. Load reads the file and hands its text
 * to Parse, which drops comments, splits a line into words and lets ReadStep choose a reader by
 * the first word. The readers just return false on a malformed line, and Parse turns that into an
 * error with the line number. Only the form is checked here: whether a tap's target exists shows
 * when the step is played.
 */
#include "apps/zrsim/MenuScript.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Format.h"

namespace zr {
namespace {

// std::from_chars takes no leading plus, so one is skipped to let "+24" through. The whole word
// must be used up, so "5s" is refused.
bool ToNumber(const std::string& word, double& out) {
    const char* begin = word.data() + (word.starts_with('+') ? 1 : 0);
    auto r = std::from_chars(begin, word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size();
}

// Takes no plus sign, and refuses "1.5" and values that do not fit an int. Negative numbers pass.
bool ToInt(const std::string& word, int& out) {
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size();
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// "tap item Weapon_7 at 0.9 0.5": the path may hold spaces (row names do).
bool ReadTap(const std::vector<std::string>& words, MenuStep& step) {
    std::size_t end = words.size();
    // Five words is the least that holds tap, a name, at, X and Y. For "tap item Weapon_7 at 0.9
    // 0.5" there are six words, end drops to 3 and the target becomes "item Weapon_7".
    if (words.size() >= 5 && words[words.size() - 3] == "at") {
        double x = 0, y = 0;
        if (!ToNumber(words[words.size() - 2], x) || !ToNumber(words.back(), y)) return false;
        step.x = static_cast<float>(x);
        step.y = static_cast<float>(y);
        end -= 3;
    }
    // Words are joined with one space, so runs of spaces in the script do not reach the target.
    for (std::size_t i = 1; i < end; ++i) step.target += (i > 1 ? " " : "") + words[i];
    return !step.target.empty();
}

// The key and value pairs may come in any order. A key left out keeps its default of zero, and a
// repeated one takes the last value.
bool ReadFinish(const std::vector<std::string>& words, MenuStep& step) {
    if (words.size() < 2 || (words[1] != "win" && words[1] != "lose" && words[1] != "draw")) return false;
    step.target = words[1];
    for (std::size_t i = 2; i + 1 < words.size(); i += 2) {
        const std::string& key = words[i];
        const std::string& value = words[i + 1];
        bool ok = key == "score"      ? ToInt(value, step.score)
                  : key == "kills"    ? ToInt(value, step.kills)
                  : key == "deaths"   ? ToInt(value, step.deaths)
                  : key == "grenades" ? ToInt(value, step.grenades)
                  : key == "time"     ? ToNumber(value, step.seconds)
                                      : false;
        if (!ok) return false;
    }
    // The verb, the result and whole pairs make an even count; "finish win score" has three words
    // and fails here, as the loop stops before a key without a value.
    return words.size() % 2 == 0;
}

// Needs at least one word, which Parse ensures by skipping blank lines. A step may be partly
// filled when this returns false.
bool ReadStep(const std::vector<std::string>& words, MenuStep& step) {
    const std::string& verb = words[0];
    if (verb == "tap") {
        step.kind = MenuStep::Kind::Tap;
        return ReadTap(words, step);
    }
    if (verb == "wait" || verb == "clock") {
        step.kind = verb == "wait" ? MenuStep::Kind::Wait : MenuStep::Kind::Clock;
        return words.size() == 2 && ToNumber(words[1], step.number) && step.number >= 0;
    }
    if (verb == "store") {
        step.kind = MenuStep::Kind::Store;
        // A wrong number of words leaves the target empty, which the check below then refuses.
        step.target = words.size() == 2 ? words[1] : "";
        return step.target == "approve" || step.target == "decline" || step.target == "cancel";
    }
    if (verb == "finish") {
        step.kind = MenuStep::Kind::Finish;
        return ReadFinish(words, step);
    }
    if (verb == "expect") {
        step.kind = MenuStep::Kind::Expect;
        if (words.size() != 3) return false;
        step.target = words[1];
        step.value = words[2];
        return step.target == "coins" || step.target == "owned" || step.target == "window" ||
               step.target == "armour";
    }
    return false;
}

}  // namespace

// Stops at the first line that does not read and returns none of the steps before it. Text without
// steps gives an empty list, which is a success.
std::optional<std::vector<MenuStep>> MenuScript::Parse(const std::string& text, std::string& error) {
    std::vector<MenuStep> steps;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines are counted too, so the number matches the line in the script
        // file.
        ++number;
        // Cuts at the first '#' wherever it stands, so a target name cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        MenuStep step;
        step.line = number;
        for (const auto& w : words) step.text += (step.text.empty() ? "" : " ") + w;
        if (!ReadStep(words, step)) {
            error = Format("line {0} does not read: {1}", number, step.text);
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::vector<MenuStep>> MenuScript::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the menu script " + path.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

}  // namespace zr
