/*
 * Drives a weapon's animator by state name, with the names and speeds taken from the
 * WeaponAnimationData on the same object. The public calls pick a name and a speed and go through
 * Play, while StateLength turns the same pair into seconds for the caller to wait. The
 * bullet-by-bullet reload is a coroutine that plays, waits and calls the weapon back; its handle,
 * _bulletReload, also answers isBulletReloading, so it has to be emptied whenever that reload
 * ends. A missing component or state makes a call do nothing or return 0.
 */
#include "kit/weapons/WeaponAnimation.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "kit/weapons/WeaponAnimationData.h"

namespace zr {

void WeaponAnimation::Awake() {
    _data = GetComponent<WeaponAnimationData>();
    _animator = gameObject().GetComponentInChildren<Animator>(true);
}

// An empty handle is what isBulletReloading reads as "not reloading", so a weapon switched off
// halfway does not come back still marked as busy.
void WeaponAnimation::OnDisable() { _bulletReload = {}; }

// Divides the clip length by the state's own speed times `speed`: a 2 s clip in a state of speed
// 1, asked for at 2, lasts 1 s. Only layer 0 is searched, the layer Play uses.
float WeaponAnimation::StateLength(std::string_view name, float speed) const {
    const Animator* animator = _animator.Get();
    if (!animator || !animator->controller() || name.empty()) return 0;
    const auto& layers = animator->controller()->layers;
    if (layers.empty()) return 0;
    const int index = layers[0].FindState(Animator::StringToHash(name));
    if (index < 0) return 0;
    const auto& state = layers[0].states[static_cast<std::size_t>(index)];
    // The floor keeps the division finite and positive for a zero or negative speed; a state
    // without a clip counts as one second long.
    const float rate = std::max(state.speed * speed, 1e-3f);
    return (state.clip ? state.clip->length() : 1.0f) / rate;
}

void WeaponAnimation::Play(std::string_view state, float speed) {
    Animator* animator = _animator.Get();
    // StateLength returns 0 for an unknown state, so it serves as the existence test here: the
    // animator then keeps both its current state and its speed.
    if (!animator || state.empty() || StateLength(state) <= 0) return;
    // The speed belongs to the animator, not to the state, and stays until the next Play. That is
    // why the idle calls pass 1 explicitly.
    animator->SetSpeed(speed);
    animator->Play(state, 0, 0);
}

std::string WeaponAnimation::CurrentState() const {
    const Animator* animator = _animator.Get();
    return animator ? animator->GetCurrentStateInfo(0).name : std::string();
}

float WeaponAnimation::DrawLength() const {
    const WeaponAnimationData* data = _data.Get();
    return data ? StateLength(data->DrawName, data->DrawSpeed) : 0;
}

float WeaponAnimation::DrawWeapon() {
    const WeaponAnimationData* data = _data.Get();
    if (!data) return 0;
    Play(data->DrawName, data->DrawSpeed);
    return DrawLength();
}

float WeaponAnimation::HideWeapon() {
    const WeaponAnimationData* data = _data.Get();
    if (!data) return 0;
    Play(data->TakeOut, data->HideSpeed);
    return StateLength(data->TakeOut, data->HideSpeed);
}

void WeaponAnimation::Fire() {
    const WeaponAnimationData* data = _data.Get();
    if (!data) return;
    if (data->FireAnimations.empty()) {
        Play(data->SoloFireClip, data->FireSpeed);
    } else {
        // The fire clips take turns, so rapid fire does not look like one clip restarting.
        _nextFire %= static_cast<int>(data->FireAnimations.size());
        // The index is wrapped before use and incremented after it: with three clips it runs 0, 1,
        // 2, and the stored 3 wraps back to 0 on the next shot.
        Play(data->FireAnimations[static_cast<std::size_t>(_nextFire++)], data->FireSpeed);
    }
    EmitFireParticles();
}

void WeaponAnimation::AimFire() {
    const WeaponAnimationData* data = _data.Get();
    if (!data) return;
    Play(data->FireAimAnimation.empty() ? data->SoloFireClip : data->FireAimAnimation, data->FireSpeed);
    EmitFireParticles();
}

// Reads _data without a check, so callers must have tested it first, as Fire and AimFire do.
void WeaponAnimation::EmitFireParticles() {
    const WeaponAnimationData* data = _data.Get();
    if (!data->HasParticles) return;
    for (const auto& particles : data->Particles)
        if (ParticleSystem* system = particles.Get()) system->Emit(data->ParticleRate);
}

void WeaponAnimation::Reload(float seconds) {
    const WeaponAnimationData* data = _data.Get();
    if (!data) return;
    const float length = StateLength(data->ReloadName);
    // Playing at length / seconds makes the state fill the requested time: a 3 s reload asked to
    // last 2 s plays at 1.5. Without a positive time it plays at normal speed.
    Play(data->ReloadName, seconds > 0 && length > 0 ? length / seconds : 1.0f);
}

void WeaponAnimation::PlayClip(int which) {
    const WeaponAnimationData* data = _data.Get();
    AudioSource* source = data ? data->m_source.Get() : nullptr;
    if (!source) return;
    // Every number other than 1 and 2 selects Reload_3.
    const auto& clip = which == 1 ? data->Reload_1 : which == 2 ? data->Reload_2 : data->Reload_3;
    if (clip) source->PlayOneShot(clip);
}

void WeaponAnimation::StartShotgunReload(int bullets) {
    if (!isActiveAndEnabled()) return;
    // A reload already running is stopped before the new one starts; otherwise both coroutines
    // would go on adding bullets.
    StopRoutine(_bulletReload);
    _bulletReload = StartRoutine(BulletByBullet(std::max(bullets, 0)));
}

// Total time is the start, one insert per bullet and the end: 0.5 s, three inserts of 0.4 s and
// 0.6 s make 2.3 s. Each wait uses the same name and speed as the Play before it, and the two must
// stay matched.
Routine WeaponAnimation::BulletByBullet(int bullets) {
    const WeaponAnimationData& data = *_data;
    Play(data.StartReloadAnim, 1);
    PlayClip(1);
    co_await Seconds{StateLength(data.StartReloadAnim)};
    for (int i = 0; i < bullets; ++i) {
        Play(data.InsertAnim, data.InsertSpeed);
        // The bullet is handed over after its insert has played, so a reload cancelled during an
        // insert keeps the earlier bullets but not this one.
        co_await Seconds{StateLength(data.InsertAnim, data.InsertSpeed)};
        PlayClip(2);
        if (_weapon) _weapon->AddBullet(1);
    }
    Play(data.AfterReloadAnim, 1);
    PlayClip(3);
    co_await Seconds{StateLength(data.AfterReloadAnim)};
    Play(data.IdleClip, 1);
    // Cleared before the callback, so the weapon already sees isBulletReloading as false there,
    // and a reload it starts from the callback keeps its handle.
    _bulletReload = {};
    if (_weapon) _weapon->FinishShotgunReload();
}

// The magazine reload has no coroutine, so returning to idle is enough to end it.
// FinishShotgunReload is not called on this path.
void WeaponAnimation::CancelReload(bool bulletByBullet) {
    if (bulletByBullet) StopRoutine(_bulletReload);
    _bulletReload = {};
    if (const WeaponAnimationData* data = _data.Get()) Play(data->IdleClip, 1);
}

float WeaponAnimation::FireGrenade(bool fast) {
    const WeaponAnimationData* data = _data.Get();
    if (!data) return 0;
    // The quick throw is used only if the animator has that state; otherwise the solo fire state
    // stands in, and the returned length is that of the state chosen.
    const std::string& state = fast && StateLength(data->QuickFireAnim) > 0 ? data->QuickFireAnim : data->SoloFireClip;
    Play(state, data->FireSpeed);
    return StateLength(state, data->FireSpeed);
}

// Shares Fire's turn counter and its particles.
void WeaponAnimation::KnifeAttack() { Fire(); }

}  // namespace zr
