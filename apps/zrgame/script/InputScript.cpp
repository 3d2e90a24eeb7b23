/*
 * Reads a JSON script into a list of steps and plays them into the client's input, a few each
 * frame. Load hands the file's text to Parse, where ReadStep checks step after step; one bad step
 * refuses the whole script, so Run works with values already in range. Advance then goes on from
 * _next until a step is unfinished, a wait fails, or a screenshot or quit is asked for. Between
 * calls _stepStarted holds when the current step began and _releasePending whether a tap or click
 * still owes its release.
 */
#include "apps/zrgame/script/InputScript.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "apps/zrgame/input/ClientInput.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace zr {
namespace {

using json = nlohmann::json;
using Kind = InputScript::Step::Kind;

// A number from `least` to `most` (as a float, so a huge double is refused rather than made infinite).
bool ReadNumber(const json& value, double least, double most, float& out) {
    // The range is tested on the double and in this negated form, so a value that compares false
    // with everything is refused too. On refusal `out` keeps what it had.
    if (!value.is_number() || !(value.get<double>() >= least && value.get<double>() <= most)) return false;
    out = static_cast<float>(value.get<double>());
    return true;
}

bool ReadPoint(const json& value, glm::vec2& out) {
    const double most = InputScript::kMaxPixels;
    // Exactly two numbers. A good x is written even when y is then refused, so callers must drop
    // the step on false.
    return value.is_array() && value.size() == 2 && ReadNumber(value[0], -most, most, out.x) &&
           ReadNumber(value[1], -most, most, out.y);
}

// A whole number from `least` to `most`.
bool ReadWhole(const json& value, int least, int most, int& out) {
    // The range is tested in 64 bits before narrowing: 4294967296 is refused instead of turning
    // into 0. A number written with a fraction, even 1.0, is no integer here.
    if (!value.is_number_integer() || value.get<std::int64_t>() < least || value.get<std::int64_t>() > most)
        return false;
    out = static_cast<int>(value.get<std::int64_t>());
    return true;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    // Climbs from the object to the root and puts each parent's name in front, so a Button in
    // Panel in Canvas gives "Canvas/Panel/Button".
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

// Reads one step; an empty string on success, else what is wrong with it.
std::string ReadStep(const json& in, InputScript::Step& step) {
    if (!in.is_object()) return "is not an object";
    // True when the field is there, whatever its type. A value that is not a string leaves the
    // name empty, which the caller reports as "needs a name".
    auto text = [&](const char* field, Kind kind) {
        if (!in.contains(field)) return false;
        step.kind = kind;
        step.name = in[field].is_string() ? in[field].get<std::string>() : std::string();
        return true;
    };
    // Read before the kind is known, since any step may carry it; without it the step keeps its
    // default of 30.
    if (in.contains("timeout") && !ReadNumber(in["timeout"], 0, InputScript::kMaxSeconds, step.timeout))
        return "\"timeout\" takes seconds from 0 to 3600";
    // A missing action, or one that is not text, becomes empty and is refused below by the kinds
    // that need one.
    step.action = in.contains("action") && in["action"].is_string() ? in["action"].get<std::string>() : "";
    // The first field found decides the kind and the rest are not looked at: a step with both
    // "click" and "key" is a click.
    if (text("waitScene", Kind::WaitScene) || text("waitObject", Kind::WaitObject) || text("click", Kind::Click) ||
        text("screenshot", Kind::Screenshot))
        return step.name.empty() ? "needs a name" : "";
    if (in.contains("wait")) {
        step.kind = Kind::Wait;
        return ReadNumber(in["wait"], 0, InputScript::kMaxSeconds, step.seconds)
                   ? ""
                   : "\"wait\" takes seconds from 0 to 3600";
    }
    if (in.contains("key")) {
        step.kind = Kind::Key;
        auto key = in["key"].is_string() ? KeyCodeFromName(in["key"].get<std::string>()) : std::nullopt;
        if (!key) return "names no key the game knows";
        step.key = *key;
        return step.action == "press" || step.action == "release" || step.action == "tap" ? "" : "needs an action";
    }
    if (in.contains("button")) {
        step.kind = Kind::Button;
        if (!ReadWhole(in["button"], 0, 2, step.number)) return "\"button\" takes 0, 1 or 2";
        return step.action == "press" || step.action == "release" || step.action == "tap" ? "" : "needs an action";
    }
    if (in.contains("touch")) {
        step.kind = Kind::Touch;
        if (!ReadWhole(in["touch"], 0, InputScript::kMaxFinger, step.number))
            return "\"touch\" takes a finger number from 0 to 9";
        // Lifting a finger needs no position. A missing "at" reads as JSON null, which ReadPoint
        // refuses like any other value that is not a pair.
        if (step.action != "end" && !ReadPoint(in.value("at", json()), step.at)) return "needs \"at\": [x, y]";
        return step.action == "begin" || step.action == "move" || step.action == "end" ? "" : "needs an action";
    }
    for (auto [field, kind] : {std::pair{"mouse", Kind::Mouse}, {"mouseBy", Kind::MouseBy}, {"scroll", Kind::Scroll}}) {
        if (!in.contains(field)) continue;
        step.kind = kind;
        return ReadPoint(in[field], step.at)
                   ? ""
                   : std::string("\"") + field + "\" takes [x, y] within 100000 pixels";
    }
    // The field's presence is enough here and for "measure"; the value is not read.
    if (in.contains("quit")) {
        step.kind = Kind::Quit;
        return "";
    }
    if (in.contains("measure")) {
        step.kind = Kind::Measure;
        return "";
    }
    return "does nothing the script knows";
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path.string();
        return std::nullopt;
    }
    // At most the cap and one byte more, so an endless input (a device, a pipe) is refused.
    std::string text(kMaxBytes + 1, '\0');
    // A script shorter than the buffer ends the read early, so gcount, not the stream's state,
    // tells how much arrived. 1048576 bytes still pass; one more is refused.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
        error = path.string() + ": a script is at most " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    auto script = Parse(text, error);
    if (!script) error = path.string() + ": " + error;
    return script;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    json document;
    std::string problem;
    if (!JsonText::Parse(text, document, problem)) {
        error = "a script is {\"steps\": [...]} in JSON (" + problem + ")";
        return std::nullopt;
    }
    // An empty list of steps is accepted; such a script is finished from the start.
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
        error = "a script is {\"steps\": [...]} in JSON";
        return std::nullopt;
    }
    InputScript script;
    for (std::size_t i = 0; i < document["steps"].size(); ++i) {
        Step step;
        const std::string wrong = ReadStep(document["steps"][i], step);
        if (!wrong.empty()) {
            // Steps are counted from 1 for the reader, so the first entry (i = 0) is reported as
            // "step 1".
            error = "step " + std::to_string(i + 1) + " " + wrong;
            return std::nullopt;
        }
        script._steps.push_back(step);
    }
    return script;
}

GameObject* InputScript::FindByPath(const Engine& engine, const std::string& path) {
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy() || object->IsDestroying()) continue;
        const std::string full = PathOf(*object);
        // The match must begin at a name's start. "Panel/Button" (12 characters) fits
        // "Canvas/Panel/Button" (19), as character 19 - 12 - 1 = 6 is '/'; in "SubPanel/Button"
        // character 2 is 'b', so it does not fit. With several matches the first in the engine's
        // list wins.
        if (full == path || (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/'))
            return object.get();
    }
    return nullptr;
}

InputScript::Requests InputScript::Advance(Engine& engine, ClientInput& input) {
    Requests requests;
    const double now = engine.time().realtimeSinceStartup;
    while (_next < _steps.size() && requests.failure.empty() && !requests.quit) {
        // Negative means not begun. The start is kept while Run returns false, so waiting adds up
        // over frames, and it is cleared when the step is done so the next one counts from its own
        // start.
        if (_stepStarted < 0) _stepStarted = now;
        if (!Run(_steps[_next], engine, input, requests)) break;
        ++_next;
        _stepStarted = -1;
        // The picture shows the frame as the steps before it left it, not the ones after.
        if (!requests.screenshots.empty()) break;
    }
    return requests;
}

bool InputScript::Run(const Step& step, Engine& engine, ClientInput& input, Requests& requests) {
    const double waited = engine.time().realtimeSinceStartup - _stepStarted;
    // Giving up returns true, as if the step were done; the failure text is what stops Advance.
    // With a timeout of 0 a condition not met at the first look fails at once. The message drops
    // fractions: 2.5 is shown as 2.
    auto timedOut = [&](const std::string& what) {
        if (waited < step.timeout) return false;
        requests.failure = "gave up waiting " + std::to_string(static_cast<int>(step.timeout)) + " s for " + what;
        return true;
    };
    // Press now, release on the next frame: the game sees both.
    auto pressThenRelease = [&](auto press) {
        // First call: nothing pending, so press(true), the flag is set and false keeps the step.
        // Second call: press(false), the flag is cleared and true ends it.
        press(!_releasePending);
        _releasePending = !_releasePending;
        return !_releasePending;
    };
    switch (step.kind) {
        case Kind::WaitScene:
            // The condition is tested before the clock, so a scene that arrives just as the time
            // runs out still counts.
            return engine.scenes().activeScene().name() == step.name || timedOut("scene " + step.name);
        case Kind::WaitObject: return FindByPath(engine, step.name) || timedOut("object " + step.name);
        case Kind::Wait: return waited >= step.seconds;
        case Kind::Key:
            // A plain press ends the step at once and the key stays down until a later step
            // releases it.
            if (step.action != "tap") {
                input.Key(step.key, step.action == "press");
                return true;
            }
            return pressThenRelease([&](bool down) { input.Key(step.key, down); });
        case Kind::Button:
            if (step.action != "tap") {
                input.MouseButton(step.number, step.action == "press");
                return true;
            }
            return pressThenRelease([&](bool down) { input.MouseButton(step.number, down); });
        case Kind::Mouse: input.MouseMoveTo(step.at); return true;
        case Kind::MouseBy: input.MouseMoveBy(step.at); return true;
        case Kind::Scroll: input.Scroll(step.at); return true;
        case Kind::Touch:
            if (step.action == "begin") input.FingerDown(step.number, step.at);
            else if (step.action == "move") input.FingerMove(step.number, step.at);
            else input.FingerUp(step.number);
            return true;
        case Kind::Click: {
            // Looked up anew on both frames of the click, as the object may have gone since the
            // press.
            GameObject* target = FindByPath(engine, step.name);
            const RectTransform* rt = target ? target->GetComponent<RectTransform>() : nullptr;
            // If the target vanished after the press, the button is let go so it does not stay
            // held, and the step waits to click from the beginning. Its time still runs from the
            // step's start.
            if (!rt) {
                if (_releasePending) input.MouseButton(0, false);
                _releasePending = false;
                return timedOut("a clickable " + step.name);
            }
            return pressThenRelease([&](bool down) {
                // The pointer moves only for the press, and before it, so the button goes down
                // over the element's middle.
                if (down) input.MouseMoveTo(rt->screenRect().center());
                input.MouseButton(0, down);
            });
        }
        case Kind::Screenshot: requests.screenshots.push_back(step.name); return true;
        case Kind::Quit: requests.quit = true; return true;
        case Kind::Measure: requests.measure = true; return true;
    }
    return true;
}

}  // namespace zr
