// A sound by name with its length. Clips come from the clip table (resource "Audio/Clips":
// {"clips": [{"name", "length" (s), "file", "frequency", "channels"}]}) or are made in code.
// Headless runs only need the length; the client plays `file`, a path under the resource root
// ("Audio/Pistol_Fire.wav").
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

namespace zr {

class FieldReader;

class AudioClip {
public:
    static constexpr std::string_view TablePath = "Audio/Clips";

    AudioClip() = default;
    AudioClip(std::string name, float length);

    // The clip of that name in the clip table, or null (logged) when there is none.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);
    static std::shared_ptr<const AudioClip> Create(std::string name, float length);

    const std::string& name() const { return _name; }
    float length() const { return _length; }  // seconds, >= 0
    const std::string& file() const { return _file; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    // Sample frames per channel; rounded, since a length like 0.26 s is not exact in a float.
    int samples() const { return static_cast<int>(std::lround(static_cast<double>(_length) * _frequency)); }

    void Deserialize(const FieldReader& in);

private:
    std::string _name;
    float _length = 0;
    std::string _file;
    int _frequency = 44100;
    int _channels = 2;
};

}  // namespace zr
