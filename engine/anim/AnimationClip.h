// A clip's timing as the animator needs it: name, length in seconds, whether it loops, and its
// events (kept sorted by time). Loaded as a data asset or built in code; poses are the client's.
//
// JSON: {"name", "length" (s), "loop", "events": [{"time" (s), "function", "string", "float", "int"}]}
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace zr {

class FieldReader;

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    float length() const { return _length; }
    // Seconds, >= 0 (negative lengths become 0).
    void SetLength(float seconds);
    bool isLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

    const std::vector<AnimationEvent>& events() const { return _events; }
    // Adds an event; a time outside [0, length] is logged and clamped into it. Events at the
    // same time keep the order they were added in.
    void AddEvent(AnimationEvent event);

    void Deserialize(const FieldReader& in);

private:
    std::string _name;
    float _length = 0;
    bool _loop = false;
    std::vector<AnimationEvent> _events;
};

}  // namespace zr
