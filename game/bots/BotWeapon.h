// The gun model a bot holds (template "BotWeapon/P_BotWeapon_<weapon id>"): where its bullets
// start, where the left hand grips it, its muzzle flash and sounds, and how it sits in the bot's
// weapon holder.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class ParticleSystem;

class BotWeapon : public Component {
public:
    Handle<GameObject> FirePoint;
    Handle<GameObject> LeftHandPoint;
    Handle<ParticleSystem> MuzzleFlash;
    std::shared_ptr<const AudioClip> FireSound;
    std::vector<std::shared_ptr<const AudioClip>> ReloadSounds;  // played one after another
    glm::vec3 Position{0.0f};                                    // local position under the weapon holder
    glm::vec3 Rotation{0.0f};                                    // local Euler angles, degrees

    // Fields: "FirePoint", "LeftHandPoint", "MuzzleFlash" (paths), "FireSound" (clip name),
    // "ReloadSounds" (clip names), "Position", "Rotation".
    void Deserialize(const FieldReader& in);
};

}  // namespace zr
