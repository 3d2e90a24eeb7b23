/*
 * Fills a weapon's animation settings from its serialized fields, which WeaponAnimation then reads
 * on each call. Names and numbers are read straight into the members, particle systems and the
 * audio source are resolved as references, and sounds go from a name to a loaded clip through
 * ReadClip.
 */
#include "kit/weapons/WeaponAnimationData.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace zr {
namespace {

// A missing field or an empty name leaves `out` as it was, which is null on a new component.
// PlayClip tests for that, so a reload step without a sound is simply silent.
void ReadClip(const FieldReader& in, std::string_view field, std::shared_ptr<const AudioClip>& out) {
    std::string name;
    if (in.Read(field, name) && !name.empty()) out = AudioClip::Load(name);
}

}  // namespace

void WeaponAnimationData::Deserialize(const FieldReader& in) {
    in.ReadEnum("m_AnimationType", m_AnimationType,
                {{"Legacy", AnimationType::Legacy}, {"Animator", AnimationType::Animator}});
    in.Read("DrawName", DrawName);
    in.Read("TakeOut", TakeOut);
    in.Read("SoloFireClip", SoloFireClip);
    in.Read("FireAnimations", FireAnimations);
    in.Read("FireAimAnimation", FireAimAnimation);
    in.Read("ReloadName", ReloadName);
    in.Read("IdleClip", IdleClip);
    in.Read("StartReloadAnim", StartReloadAnim);
    in.Read("InsertAnim", InsertAnim);
    in.Read("AfterReloadAnim", AfterReloadAnim);
    in.Read("QuickFireAnim", QuickFireAnim);
    in.Read("clips", clips);
    in.Read("FireSpeed", FireSpeed);
    in.Read("DrawSpeed", DrawSpeed);
    in.Read("HideSpeed", HideSpeed);
    in.Read("InsertSpeed", InsertSpeed);
    in.RefArray("Particles", Particles);
    in.Read("ParticleRate", ParticleRate);
    in.Read("HasParticles", HasParticles);
    in.Read("AnimatedMovements", AnimatedMovements);
    in.Read("DrawAfterFire", DrawAfterFire);
    in.Ref("m_source", m_source);
    ReadClip(in, "Reload_1", Reload_1);
    ReadClip(in, "Reload_2", Reload_2);
    ReadClip(in, "Reload_3", Reload_3);
    ReadClip(in, "m_Fire", m_Fire);
}

}  // namespace zr
