// The state machine an animator plays, as data: parameters, layers of states (each a clip with
// a speed), optional transitions on parameter conditions or exit time, and the names of the
// character's humanoid bones. Loaded with Resources::Load<AnimatorController>(path).
//
// JSON: {"parameters": [{"name", "type": "Float"|"Int"|"Bool"|"Trigger", "default"}],
//        "clips": [clip objects, see AnimationClip.h],
//        "layers": [{"name", "weight", "ikPass", "defaultState",
//                    "states": [{"name", "clip": clip name | resource path | clip object,
//                                "speed", "speedParameter"}],
//                    "transitions": [{"from": state | "Any", "to", "duration" (s), "hasExitTime",
//                                     "exitTime" (normalised), "conditions": [{"parameter",
//                                     "mode": "If"|"IfNot"|"Greater"|"Less"|"Equals"|"NotEqual",
//                                     "threshold"}]}]}],
//        "bones": {"RightHand": "hand_r", ...}}
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/HumanBodyBones.h"

namespace zr {

class FieldReader;

class AnimatorController {
public:
    enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
    enum class ConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

    struct Parameter {
        std::string name;
        int nameHash = 0;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct State {
        std::string name;
        int nameHash = 0;      // of the short name
        int fullPathHash = 0;  // of "Layer.State"
        std::shared_ptr<const AnimationClip> clip;  // may be null: such a state lasts one second
        float speed = 1;
        std::string speedParameter;  // a float parameter multiplying the speed, when set
    };
    struct Condition {
        int parameterHash = 0;
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = -1;  // state index, -1 for any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;  // normalised time of the source state
        float duration = 0;  // seconds
    };
    struct Layer {
        std::string name;
        float defaultWeight = 1;
        bool ikPass = true;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;
        // Index of the state with this short-name or full-path hash, or -1.
        int FindState(int hash) const;
    };

    // The hash animators use for state and parameter names (32-bit FNV-1a).
    static int StringToHash(std::string_view name);

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    // Object names of the humanoid bones; empty where the bone's own name ("Head") is used.
    std::array<std::string, static_cast<std::size_t>(HumanBodyBones::LastBone)> boneNames{};

    // Adds a layer and returns its index (for controllers built in code).
    int AddLayer(std::string name, float weight = 1);
    // Adds a state to a layer; the first state of a layer is its default. Returns its index.
    int AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    void AddParameter(std::string name, ParameterType type);

    void Deserialize(const FieldReader& in);

private:
    void ReadParameters(const FieldReader& in);
    void ReadLayer(const FieldReader& in, const std::vector<std::shared_ptr<const AnimationClip>>& clips);
    void ReadTransitions(const FieldReader& in, Layer& layer);
    void ReadBones(const FieldReader& in);
    void RefreshHashes(Layer& layer);
};

}  // namespace zr
