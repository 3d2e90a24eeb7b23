// The body clips the character generator makes (Characters/Bot/Clips.json), read by the client
// only: headless runs never load or play them. A clip holds keyed rotations of the humanoid
// bones over its length; sampling gives the local rotation of each bone it moves.
//
// JSON: {"clips": {"Walk_F": {"length" (s), "loop", "speed" (m/s the step cycle matches),
//        "drop" (m the hips sink at the clip's end), "bones": {"LeftUpperLeg": [[t, x, y, z], ...]}}}}
//        with rotations in degrees, applied z, x, then y, as every rotation of the engine.
#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zr {

// The bones a body clip moves, in a fixed order.
enum class PoseBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    Count
};
constexpr std::size_t kPoseBones = static_cast<std::size_t>(PoseBone::Count);
const char* PoseBoneName(PoseBone bone);

// Local rotations of every pose bone (identity where nothing moves it) and how far the hips sink.
struct BodyPose {
    std::array<glm::quat, kPoseBones> rotation;
    float drop = 0;
    BodyPose() { rotation.fill(glm::quat(1, 0, 0, 0)); }
};

struct PoseClip {
    struct Key {
        float time;
        glm::quat rotation;
    };
    float length = 1;
    bool loop = false;
    float speed = 0;
    float drop = 0;
    std::array<std::vector<Key>, kPoseBones> tracks;

    // The clip at `time` seconds (wrapped when it loops, held at the end when not), blended into
    // `pose` by `weight` (0 to 1).
    void BlendInto(BodyPose& pose, float time, float weight) const;
    // The clip at `time` laid on top of `pose`: each of its rotations follows the pose's.
    void AddOnto(BodyPose& pose, float time, float weight = 1) const;
};

class PoseClips {
public:
    // Reads the clips of `path` once (null when the file is missing or broken, logged).
    static std::shared_ptr<const PoseClips> Load(const std::string& path);
    // Reads clips from JSON text; false with `error` when it is not a clip file.
    bool Parse(const std::string& text, std::string& error);
    const PoseClip* Find(std::string_view name) const;

private:
    std::unordered_map<std::string, PoseClip> _clips;
};

}  // namespace zr
