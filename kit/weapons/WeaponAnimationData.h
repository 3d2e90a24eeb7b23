// What a first-person weapon's animations are called and how fast they play, read by the kit's
// weapon animation: draw and put away, fire (one of several) and aimed fire, the magazine
// reload, the three steps of a bullet-by-bullet reload, idle and the quick throw; the effects
// to emit on a shot and the sounds of a reload. The clips' lengths come from the animator.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class AudioSource;
class FieldReader;
class ParticleSystem;

class WeaponAnimationData : public Component {
public:
    enum class AnimationType { Legacy = 0, Animator = 1 };

    AnimationType m_AnimationType = AnimationType::Animator;
    std::string DrawName = "Draw";
    std::string TakeOut = "Hide";
    std::string SoloFireClip = "Fire";
    std::vector<std::string> FireAnimations;
    std::string FireAimAnimation = "AimFire";
    std::string ReloadName = "Reload";
    std::string IdleClip = "Idle";
    std::string StartReloadAnim = "StartReload";
    std::string InsertAnim = "Insert";
    std::string AfterReloadAnim = "AfterReload";
    std::string QuickFireAnim = "QuickFire";
    std::vector<std::string> clips;
    float FireSpeed = 1;
    float DrawSpeed = 1;
    float HideSpeed = 1;
    float InsertSpeed = 1;
    std::vector<Handle<ParticleSystem>> Particles;
    int ParticleRate = 5;  // particles of each effect per shot
    bool HasParticles = false;
    bool AnimatedMovements = false;
    bool DrawAfterFire = false;
    Handle<AudioSource> m_source;
    std::shared_ptr<const AudioClip> Reload_1, Reload_2, Reload_3, m_Fire;

    // Fields: the members above by name; clips by name from the clip table, effects and the
    // source by path.
    void Deserialize(const FieldReader& in);
};

}  // namespace zr
