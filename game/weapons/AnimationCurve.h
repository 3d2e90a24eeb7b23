// A curve through keys of (time, value), evaluated by straight lines between keys and held flat
// beyond the first and last key. Used where a preset shapes a value over time (recoil).
#pragma once

#include <string_view>
#include <vector>

namespace zr {

class FieldReader;

class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return _keys; }

    // An array of {"time", "value"} objects; keys are sorted by time.
    void Deserialize(const FieldReader& fields, std::string_view field);

private:
    std::vector<Key> _keys;
};

}  // namespace zr
