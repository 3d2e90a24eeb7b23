/*
 * Reads named pose clips from JSON and mixes them into a BodyPose. Load fetches the text and Parse
 * turns it into one track of rotation keys per bone; callers then look a clip up with Find and
 * apply it at a time of their choosing. BlendInto pulls a pose towards the clip, while AddOnto
 * turns it further from where it is. Both leave a bone without keys as it was.
 */
#include "apps/zrgame/anim/PoseClips.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace zr {
namespace {

// Indexed by PoseBone, so the order has to match that enum. The same names are the track keys in
// the JSON and the object names BotPoser looks for in a skeleton.
constexpr const char* kNames[kPoseBones] = {
    "Hips",         "Spine",    "Chest",         "Neck",          "Head",      "LeftUpperArm",
    "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot"};

// Degrees about x, y and z, applied z first and y last.
glm::quat FromEuler(float x, float y, float z) {
    return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}

// Needs at least one key, which callers check, and keys in ascending time. Outside the keys the
// nearest end is held, so further down there is a key on either side. With keys at 0 and 0.5, time
// 0.2 lies 0.4 of the way between them.
glm::quat Sample(const std::vector<PoseClip::Key>& keys, float time) {
    if (time <= keys.front().time) return keys.front().rotation;
    if (time >= keys.back().time) return keys.back().rotation;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const PoseClip::Key& key) { return t < key.time; });
    const auto& b = *next;
    const auto& a = *(next - 1);
    const float span = std::max(b.time - a.time, 1e-5f);
    return glm::slerp(a.rotation, b.rotation, (time - a.time) / span);
}

}  // namespace

const char* PoseBoneName(PoseBone bone) {
    return kNames[static_cast<std::size_t>(bone)];
}

void PoseClip::BlendInto(BodyPose& pose, float time, float weight) const {
    if (weight <= 0) return;
    // For a clip of 1.2 s, time 3.0 samples 0.6 when it loops and holds the end at 1.2 when it
    // doesn't.
    const float t = loop ? std::fmod(std::max(time, 0.0f), length) : std::clamp(time, 0.0f, length);
    for (std::size_t i = 0; i < kPoseBones; ++i)
        if (!tracks[i].empty()) pose.rotation[i] = glm::slerp(pose.rotation[i], Sample(tracks[i], t), weight);
    // The drop is added, not blended. A looping clip gives it in full at once; a one-shot clip
    // lets it grow with time, so a drop of 0.6 is 0.3 halfway through.
    pose.drop += drop * weight * (loop ? 1.0f : t / length);
}

void PoseClip::AddOnto(BodyPose& pose, float time, float weight) const {
    const float t = loop ? std::fmod(std::max(time, 0.0f), length) : std::clamp(time, 0.0f, length);
    for (std::size_t i = 0; i < kPoseBones; ++i)
        if (!tracks[i].empty())
            pose.rotation[i] =
                pose.rotation[i] * glm::slerp(glm::quat(1, 0, 0, 0), Sample(tracks[i], t), weight);
    pose.drop += drop * weight * (loop ? 1.0f : t / length);
}

std::shared_ptr<const PoseClips> PoseClips::Load(const std::string& path) {
    const auto text = Resources::LoadBytes(path, ".json");
    if (!text) {
        Log::Warning("[PoseClips] No clips \"" + path + "\"; bodies keep their rest pose");
        return nullptr;
    }
    auto clips = std::make_shared<PoseClips>();
    std::string error;
    // Clips read before an error are thrown away with the set, so callers get a whole set or null.
    if (!clips->Parse(*text, error)) {
        Log::Warning("[PoseClips] Clips \"" + path + "\" are broken: " + error +
                     "; bodies keep their rest pose");
        return nullptr;
    }
    return clips;
}

bool PoseClips::Parse(const std::string& text, std::string& error) {
    using nlohmann::json;
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // fails the check below.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("clips") || !root["clips"].is_object()) {
        error = "no \"clips\" object";
        return false;
    }
    for (const auto& [name, body] : root["clips"].items()) {
        PoseClip clip;
        // Never zero, because sampling divides by the length and takes the remainder by it.
        clip.length = std::max(body.value("length", 1.0f), 1e-3f);
        clip.loop = body.value("loop", false);
        clip.speed = body.value("speed", 0.0f);
        clip.drop = body.value("drop", 0.0f);
        const json bones = body.value("bones", json::object());
        for (std::size_t i = 0; i < kPoseBones; ++i) {
            const auto track = bones.find(kNames[i]);
            if (track == bones.end() || !track->is_array()) continue;
            for (const json& key : *track) {
                if (!key.is_array() || key.size() != 4 || !key[0].is_number()) {
                    error = "clip \"" + name + "\", bone " + kNames[i] + ": a key is not [t, x, y, z]";
                    return false;
                }
                clip.tracks[i].push_back(
                    {key[0].get<float>(),
                     FromEuler(key[1].get<float>(), key[2].get<float>(), key[3].get<float>())});
            }
        }
        _clips.emplace(name, std::move(clip));
    }
    return true;
}

// The pointer leads into this set and is good only while the set lives.
const PoseClip* PoseClips::Find(std::string_view name) const {
    auto it = _clips.find(std::string(name));
    return it == _clips.end() ? nullptr : &it->second;
}

}  // namespace zr
