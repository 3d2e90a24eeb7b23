/*
 * Turns a JSON script into a list of steps and plays it against the running engine. Load reads the
 * file and hands its text to Parse, which checks the steps up front, so a mistake in a late step
 * is reported before the first one runs. Advance then runs steps in order until one has to wait
 * for a later call; Run does a single step, sending input to ClientInput or leaving a request for
 * the caller. The position in the script, the start time of the current step and a half-finished
 * tap are kept between calls, so one object plays its script once.
 */
#include "apps/zrgame/script/InputScript.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "apps/zrgame/input/ClientInput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace zr {
namespace {

using json = nlohmann::json;
using Kind = InputScript::Step::Kind;

bool ReadPoint(const json& value, glm::vec2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

// Reads one step; an empty string on success, else what is wrong with it.
std::string ReadStep(const json& in, InputScript::Step& step) {
    if (!in.is_object()) return "is not an object";
    // Claims the step when `field` is present, even if its value is not a string: the name is then
    // empty and the caller answers "needs a name".
    auto text = [&](const char* field, Kind kind) {
        if (!in.contains(field)) return false;
        step.kind = kind;
        step.name = in[field].is_string() ? in[field].get<std::string>() : std::string();
        return true;
    };
    if (in.contains("timeout") && in["timeout"].is_number()) step.timeout = in["timeout"].get<float>();
    step.action = in.value("action", std::string());
    // The first field found decides the kind, here and in the checks below: a step with both
    // "click" and "wait" is a click.
    if (text("waitScene", Kind::WaitScene) || text("waitObject", Kind::WaitObject) || text("click", Kind::Click) ||
        text("screenshot", Kind::Screenshot))
        return step.name.empty() ? "needs a name" : "";
    if (in.contains("wait")) {
        step.kind = Kind::Wait;
        if (!in["wait"].is_number() || in["wait"].get<float>() < 0) return "\"wait\" takes seconds";
        step.seconds = in["wait"].get<float>();
        return "";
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
        if (!in["button"].is_number_integer()) return "\"button\" takes 0, 1 or 2";
        step.number = in["button"].get<int>();
        return step.action == "press" || step.action == "release" || step.action == "tap" ? "" : "needs an action";
    }
    if (in.contains("touch")) {
        step.kind = Kind::Touch;
        if (!in["touch"].is_number_integer()) return "\"touch\" takes a finger number";
        step.number = in["touch"].get<int>();
        // Lifting a finger needs no position, since Run passes only the finger's number to
        // FingerUp.
        if (step.action != "end" && !ReadPoint(in.value("at", json()), step.at)) return "needs \"at\": [x, y]";
        return step.action == "begin" || step.action == "move" || step.action == "end" ? "" : "needs an action";
    }
    for (auto [field, kind] : {std::pair{"mouse", Kind::Mouse}, {"mouseBy", Kind::MouseBy}, {"scroll", Kind::Scroll}}) {
        if (!in.contains(field)) continue;
        step.kind = kind;
        return ReadPoint(in[field], step.at) ? "" : std::string("\"") + field + "\" takes [x, y]";
    }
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
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto script = Parse(text.str(), error);
    if (!script) error = path.string() + ": " + error;
    return script;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
        error = "a script is {\"steps\": [...]} in JSON";
        return std::nullopt;
    }
    InputScript script;
    for (std::size_t i = 0; i < document["steps"].size(); ++i) {
        Step step;
        const std::string problem = ReadStep(document["steps"][i], step);
        if (!problem.empty()) {
            // One bad step refuses the whole script. Steps count from 1 here: a nameless click at
            // index 2 gives "step 3 needs a name".
            error = "step " + std::to_string(i + 1) + " " + problem;
            return std::nullopt;
        }
        script._steps.push_back(step);
    }
    return script;
}

// Returns the first match in the engine's object order, so a short path that fits several objects
// picks the earliest of them.
GameObject* InputScript::FindByPath(const Engine& engine, const std::string& path) {
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy() || object->IsDestroying()) continue;
        const std::string full = PathOf(*object);
        // A partial match must begin at a whole name. "Panel/Button" (12 characters) fits
        // "Canvas/Panel/Button" (19) because character 19 - 12 - 1 = 6 is '/', but not
        // "MyPanel/Button" (14), where character 1 is 'y'. The size test keeps that index from
        // going below zero.
        if (full == path || (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/'))
            return object.get();
    }
    return nullptr;
}

InputScript::Requests InputScript::Advance(Engine& engine, ClientInput& input) {
    Requests requests;
    const double now = engine.time().realtimeSinceStartup;
    while (_next < _steps.size() && requests.failure.empty() && !requests.quit) {
        // A negative start marks a step not begun yet. The clock is set on its first frame only,
        // so waits and timeouts count from there.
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
    auto timedOut = [&](const std::string& what) {
        // Returning true ends the step, and the failure text then stops the loop in Advance. With
        // the default timeout, 29.9 seconds keeps waiting and 30 gives up.
        if (waited < step.timeout) return false;
        requests.failure = "gave up waiting " + std::to_string(static_cast<int>(step.timeout)) + " s for " + what;
        return true;
    };
    // Press now, release on the next frame: the game sees both.
    auto pressThenRelease = [&](auto press) {
        // The first call sends the press and returns false, which keeps the script on this step;
        // the next call sends the release and returns true, with the flag cleared for the next
        // tap.
        press(!_releasePending);
        _releasePending = !_releasePending;
        return !_releasePending;
    };
    switch (step.kind) {
        case Kind::WaitScene:
            return engine.scenes().activeScene().name() == step.name || timedOut("scene " + step.name);
        case Kind::WaitObject: return FindByPath(engine, step.name) || timedOut("object " + step.name);
        case Kind::Wait: return waited >= step.seconds;
        case Kind::Key:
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
            GameObject* target = FindByPath(engine, step.name);
            const RectTransform* rt = target ? target->GetComponent<RectTransform>() : nullptr;
            if (!rt) {
                // The element went away between press and release: let the button go so it is not
                // left held, and start over with a press if the element returns before the
                // timeout.
                if (_releasePending) input.MouseButton(0, false);
                _releasePending = false;
                return timedOut("a clickable " + step.name);
            }
            return pressThenRelease([&](bool down) {
                // Only the press moves the pointer, and before the button goes down, so that it
                // lands on the element; the release happens wherever the pointer then is.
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
