/*
 * Builds a controller's state machine as plain data, either from JSON through Deserialize or step
 * by step through the Add methods. Loading works in dependency order: clips come before the states
 * that use them, and a layer's states before the transitions that point at them. State names in
 * transitions become indices, while parameters and states also get hashes for lookup at run time.
 * Bad references are logged and then skipped or replaced by a fallback, so one wrong entry does
 * not stop the load.
 */
#include "engine/anim/AnimatorController.h"

#include <cstdint>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace zr {
namespace {

using ClipList = std::vector<std::shared_ptr<const AnimationClip>>;

// Tries an inline clip object first, then the controller's own clips by name, then a resource
// path. An own clip therefore hides a resource with the same name, and the first of two equally
// named clips wins. Null is a valid result and leaves the state without a clip.
std::shared_ptr<const AnimationClip> ResolveClip(const FieldReader& state, const ClipList& clips) {
    if (state.Kind("clip") == JsonKind::Object) {
        auto clip = std::make_shared<AnimationClip>();
        clip->Deserialize(*state.Object("clip"));
        return clip;
    }
    std::string name;
    if (!state.Read("clip", name) || name.empty()) return nullptr;
    for (auto& clip : clips)
        if (clip->name() == name) return clip;
    // Not one of the controller's own clips: a clip asset by resource path.
    if (auto asset = Resources::Load<AnimationClip>(name)) {
        // A clip asset without a name of its own takes the path it was requested by.
        if (asset->name().empty()) asset->SetName(name);
        return asset;
    }
    Log::Error("[AnimatorController] " + state.Describe("clip") + " names the unknown clip '" + name + "'");
    return nullptr;
}

// Compares the exact text rather than hashes. With duplicate names the first state is found.
int FindStateByName(const AnimatorController::Layer& layer, const std::string& name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

// The unsigned type makes the multiplication wrap modulo 2^32, and reading bytes as unsigned char
// keeps non-ASCII characters from being sign-extended. Hashes above 2147483647 come out negative,
// so a negative hash is an ordinary value and not an error mark.
int AnimatorController::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Tests both hashes of one state before moving to the next, so on a clash the earlier state wins
// whichever of its names matched.
int AnimatorController::Layer::FindState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::AddLayer(std::string name, float weight) {
    Layer layer;
    layer.name = std::move(name);
    layer.defaultWeight = weight;
    layers.push_back(std::move(layer));
    return static_cast<int>(layers.size()) - 1;
}

int AnimatorController::AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    // A bad index, including a negative one that turns huge in the cast, throws std::out_of_range
    // before anything is changed.
    Layer& target = layers.at(static_cast<std::size_t>(layer));
    State state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.speed = speed;
    target.states.push_back(std::move(state));
    RefreshHashes(target);
    return static_cast<int>(target.states.size()) - 1;
}

void AnimatorController::AddParameter(std::string name, ParameterType type) {
    Parameter p;
    // The hash must be taken before the name is moved away on the next line.
    p.nameHash = StringToHash(name);
    p.name = std::move(name);
    p.type = type;
    parameters.push_back(std::move(p));
}

// The full-path hash depends on the layer's name too, so run this again after renaming a layer or
// a state; otherwise lookups still answer to the old names.
void AnimatorController::RefreshHashes(Layer& layer) {
    for (State& s : layer.states) {
        s.nameHash = StringToHash(s.name);
        s.fullPathHash = StringToHash(layer.name + "." + s.name);
    }
}

void AnimatorController::Deserialize(const FieldReader& in) {
    ReadParameters(in);
    // This list lives only during loading. States share ownership of the clips they use, and a
    // clip that no state uses is freed at the end.
    ClipList clips;
    for (const FieldReader& c : in.Array("clips")) {
        auto clip = std::make_shared<AnimationClip>();
        clip->Deserialize(c);
        clips.push_back(std::move(clip));
    }
    layers.clear();
    for (const FieldReader& l : in.Array("layers")) ReadLayer(l, clips);
    ReadBones(in);
}

void AnimatorController::ReadParameters(const FieldReader& in) {
    parameters.clear();
    for (const FieldReader& p : in.Array("parameters")) {
        std::string name;
        if (!p.Read("name", name) || name.empty()) {
            Log::Error("[AnimatorController] " + p.Describe("name") + " is missing; parameter skipped");
            continue;
        }
        ParameterType type = ParameterType::Float;
        p.ReadEnum("type", type,
                   {{"Float", ParameterType::Float}, {"Int", ParameterType::Int}, {"Bool", ParameterType::Bool},
                    {"Trigger", ParameterType::Trigger}});
        AddParameter(name, type);
        // AddParameter appends, so the last element is the new one. Only the default matching the
        // type is read; a trigger has none and starts unset.
        Parameter& added = parameters.back();
        if (type == ParameterType::Float) p.Read("default", added.defaultFloat);
        if (type == ParameterType::Int) p.Read("default", added.defaultInt);
        if (type == ParameterType::Bool) p.Read("default", added.defaultBool);
    }
}

void AnimatorController::ReadLayer(const FieldReader& in, const ClipList& clips) {
    Layer layer;
    // The layer is appended only at the end of this method, so the size is its own index: an
    // unnamed second layer becomes "Layer 1".
    layer.name = "Layer " + std::to_string(layers.size());
    if (layers.empty()) layer.name = "Base Layer";
    in.Read("name", layer.name);
    in.Read("weight", layer.defaultWeight);
    in.Read("ikPass", layer.ikPass);
    for (const FieldReader& s : in.Array("states")) {
        State state;
        s.Read("name", state.name);
        s.Read("speed", state.speed);
        s.Read("speedParameter", state.speedParameter);
        state.clip = ResolveClip(s, clips);
        layer.states.push_back(std::move(state));
    }
    // Needs the final layer name and the complete state list, so it follows both reads.
    RefreshHashes(layer);
    std::string defaultState;
    if (in.Read("defaultState", defaultState)) {
        int index = FindStateByName(layer, defaultState);
        if (index < 0)
            Log::Error("[AnimatorController] " + in.Describe("defaultState") + " names the unknown state '" +
                       defaultState + "'; using the first state");
        layer.defaultState = index < 0 ? 0 : index;
    }
    ReadTransitions(in, layer);
    layers.push_back(std::move(layer));
}

void AnimatorController::ReadTransitions(const FieldReader& in, Layer& layer) {
    for (const FieldReader& t : in.Array("transitions")) {
        Transition transition;
        std::string from = "Any", to;
        t.Read("from", from);
        t.Read("to", to);
        // Here -1 can mean either any state or a name that was not found. The check below goes
        // back to the text to tell them apart; without it, a misspelt source would become a
        // transition from any state.
        transition.from = from == "Any" || from.empty() ? -1 : FindStateByName(layer, from);
        transition.to = FindStateByName(layer, to);
        if (transition.to < 0 || (transition.from < 0 && !(from == "Any" || from.empty()))) {
            Log::Error("[AnimatorController] " + t.Describe("to") + ": transition '" + from + "' -> '" + to +
                       "' names an unknown state; skipped");
            continue;
        }
        t.Read("duration", transition.duration);
        t.Read("hasExitTime", transition.hasExitTime);
        t.Read("exitTime", transition.exitTime);
        for (const FieldReader& c : t.Array("conditions")) {
            Condition condition;
            c.Read("parameter", condition.parameter);
            // The parameter name is not checked against the controller's list. A condition on an
            // unknown parameter fails when evaluated, which holds its transition back.
            condition.parameterHash = StringToHash(condition.parameter);
            c.ReadEnum("mode", condition.mode,
                       {{"If", ConditionMode::If}, {"IfNot", ConditionMode::IfNot},
                        {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
                        {"Equals", ConditionMode::Equals}, {"NotEqual", ConditionMode::NotEqual}});
            c.Read("threshold", condition.threshold);
            transition.conditions.push_back(std::move(condition));
        }
        layer.transitions.push_back(std::move(transition));
    }
}

void AnimatorController::ReadBones(const FieldReader& in) {
    auto bones = in.Object("bones");
    if (!bones) return;
    for (const std::string& key : bones->Keys()) {
        auto bone = HumanBodyBoneFromName(key);
        if (!bone) {
            // The key itself is the wrong value here, hence it is passed twice. The remaining
            // bones are still read.
            bones->ReportWrongValue(key, key);
            continue;
        }
        bones->Read(key, boneNames[static_cast<std::size_t>(*bone)]);
    }
}

}  // namespace zr
