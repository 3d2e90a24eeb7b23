/*
 * Builds and samples a curve of keys. The constructor puts the keys in time order, Evaluate's
 * binary search depends on that order, and Deserialize passes loaded keys through the constructor
 * so that they get sorted too.
 */
#include "game/weapons/AnimationCurve.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"

namespace zr {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their listed order.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // The two end checks above guarantee a key on each side. Keys (0, 0) and (2, 10) at time 0.5
    // give 2.5.
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    return a.value + (b.value - a.value) * (time - a.time) / span;
}

void AnimationCurve::Deserialize(const FieldReader& fields, std::string_view field) {
    // An absent field leaves the current keys in place.
    if (!fields.Has(field)) return;
    std::vector<Key> keys;
    for (const FieldReader& entry : fields.Array(field)) {
        Key& key = keys.emplace_back();
        entry.Read("time", key.time);
        entry.Read("value", key.value);
    }
    *this = AnimationCurve(std::move(keys));
}

}  // namespace zr
