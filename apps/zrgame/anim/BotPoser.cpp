/*
 * Lays a drawn pose over the characters' bones and takes it off again. Update keeps one Body per
 * character between frames, builds its pose from clips, writes it with Apply and then lets HoldGun
 * bend the written bones further. Apply saves the game's pose before the first write, and Restore
 * puts it back, so the order is Update, draw, Restore. Fallen bodies go another way: their bones
 * stay untouched and only a matrix per bone is kept in _drawnTurns for drawing.
 */
#include "apps/zrgame/anim/BotPoser.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/bots/BotController.h"
#include "game/bots/BotIKController.h"
#include "game/bots/BotWeapon.h"
#include "game/bots/BotWeaponController.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/gunplay/player/IKController.h"
#include "game/menus/MainMenuModel.h"
#include "game/weapons/WeaponEnums.h"
#include "kit/ragdoll/Ragdoll.h"

namespace zr {
namespace {

// Clockwise from straight ahead in steps of 45 degrees; Locomotion indexes this by heading and
// appends the entry to "Walk_" or "Run_" to name a clip.
constexpr const char* kDirections[8] = {"F", "FR", "R", "BR", "B", "BL", "L", "FL"};
constexpr float kWalkSpeed = 1.8f, kRunSpeed = 4.2f;    // m/s the walk and run cycles are made for
constexpr float kWalkStride = 1.8f, kRunStride = 2.9f;  // metres a whole cycle covers
// Local height of the hips when a pose has no drop; Apply subtracts the drop from it.
constexpr float kRestHips = 0.95f;

// Degrees, applied z first, then x, then y, the same order PoseClips uses for its keys.
glm::quat Euler(float x, float y, float z) {
    return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}

// The rotation whose +z looks along `forward`, +y as near world up as it can.
glm::quat Facing(const glm::vec3& forward) {
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), f);
    // Looking straight up or down leaves the cross product near zero, so a fixed right axis stands
    // in for it.
    right = glm::length(right) < 1e-4f ? glm::vec3(1, 0, 0) : glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(f, right), f));
}

// Bones the clip has no track for keep what a fresh BodyPose holds.
BodyPose Sampled(const PoseClip& clip, float time) {
    BodyPose pose;
    clip.BlendInto(pose, time, 1);
    return pose;
}

void Blend(BodyPose& pose, const BodyPose& other, float weight) {
    if (weight <= 0) return;
    for (std::size_t i = 0; i < kPoseBones; ++i)
        pose.rotation[i] = glm::slerp(pose.rotation[i], other.rotation[i], weight);
    pose.drop += (other.drop - pose.drop) * weight;
}

Transform& Bone(const std::array<Transform*, kPoseBones>& bones, PoseBone bone) {
    return *bones[static_cast<std::size_t>(bone)];
}

// The first object of that name below `root`, or null.
Transform* Descendant(const Transform& root, std::string_view name) {
    // The root's own name is not compared. The const_cast only lets the root share a stack with
    // its children; nothing here changes it.
    std::vector<Transform*> open{const_cast<Transform*>(&root)};
    while (!open.empty()) {
        Transform* at = open.back();
        open.pop_back();
        for (int c = 0; c < at->childCount(); ++c) {
            Transform* child = at->GetChild(c);
            if (child->gameObject().name() == name) return child;
            open.push_back(child);
        }
    }
    return nullptr;
}

// A bot with no RoomMember counts as alive as long as it is enabled.
bool Alive(const BotController& bot) {
    return bot.enabled() && (!bot.RoomMember || bot.RoomMember->IsAlive);
}

}  // namespace

// Finds the character's bones once and keeps them under its instance id, marking the body as seen
// so that Update doesn't drop it. Null means the skeleton lacks one of the bones; callers then
// leave the character as it is.
BotPoser::Body* BotPoser::BodyOf(GameObject& character) {
    Body& body = _bodies[character.GetInstanceID()];
    body.seen = true;
    // bones[0] doubles as the mark of a complete skeleton, so a failed search isn't repeated every
    // frame. An entry whose owner is another object is started afresh below.
    if (body.owner.Get() == &character) return body.bones[0] ? &body : nullptr;
    body = {};
    body.seen = true;
    body.owner = &character;
    body.lastPosition = character.transform().position();
    for (std::size_t i = 0; i < kPoseBones; ++i) {
        Transform* found = Descendant(character.transform(), PoseBoneName(static_cast<PoseBone>(i)));
        if (!found) {
            // Bones found before the missing one are still in the array, so the first is cleared
            // to mark the whole body as unusable.
            body.bones[0] = nullptr;
            return nullptr;
        }
        body.bones[i] = found;
    }
    return &body;
}

// Mixes idle, walk and run from the smoothed velocity and moves the step cycle on. Update sets
// _lastTime to the current time before calling this, so the idle clip runs on game time.
BodyPose BotPoser::Locomotion(Body& body, float dt) const {
    BodyPose pose;
    if (const PoseClip* idle = _clips->Find("Idle")) idle->BlendInto(pose, static_cast<float>(_lastTime), 1);
    const float speed = glm::length(glm::vec2(body.velocity.x, body.velocity.z));
    if (speed < 0.15f) return pose;
    // 0 at walking pace, 1 at running pace: 3 m/s gives (3 - 1.8) / 2.4 = 0.5.
    const float run = std::clamp((speed - kWalkSpeed) / (kRunSpeed - kWalkSpeed), 0.0f, 1.0f);
    // The phase advances by distance covered over stride length, which ties the steps to the
    // ground passed. At 3 m/s the stride is 1.8 + 1.1 * 0.5 = 2.35 m, about 1.28 cycles a second.
    body.cycle = std::fmod(body.cycle + dt * speed / (kWalkStride + (kRunStride - kWalkStride) * run), 1.0f);
    // The two directions of the eight either side of the way walked, and how far between them.
    float heading = glm::degrees(std::atan2(body.velocity.x, body.velocity.z));
    if (heading < 0) heading += 360;
    // A heading of 100 degrees gives 2.22: first is 2 ("R") and the pose lies 0.22 of the way to
    // "BR". The remainder also wraps a heading that rounds up to 360 back to "F".
    const int first = static_cast<int>(heading / 45) % 8;
    const float between = heading / 45 - std::floor(heading / 45);
    BodyPose step;
    // Walk goes in at full weight and run is then blended over it by its share, so the order
    // matters. If a run clip is missing, the walk stays.
    for (const auto& [kind, weight] : {std::pair{"Walk_", 1.0f}, std::pair{"Run_", run}}) {
        const PoseClip* a = _clips->Find(std::string(kind) + kDirections[first]);
        const PoseClip* b = _clips->Find(std::string(kind) + kDirections[(first + 1) % 8]);
        if (!a || !b) continue;
        // The phase is scaled by each clip's own length, so clips of different lengths stay in
        // step with each other.
        BodyPose way = Sampled(*a, body.cycle * a->length);
        Blend(way, Sampled(*b, body.cycle * b->length), between);
        Blend(step, way, weight);
    }
    // Fades the steps in over idle: weight 0.25 at 0.2 m/s, full from 0.8 m/s.
    Blend(pose, step, std::clamp(speed / 0.8f, 0.0f, 1.0f));
    return pose;
}

void BotPoser::UpperBody(BotController& bot, Body& body, BodyPose& pose, float now) const {
    if (const Animator* animator = bot.GetComponent<Animator>(); animator && animator->enabled()) {
        const AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
        // Seconds spent in the state, since the clips are sampled in seconds. The pairs below
        // match a state's name to its clip, which differ for the grenade.
        const float elapsed = state.normalizedTime * state.length;
        for (const auto& [name, clip] :
             {std::pair{"Fire", "Fire"}, std::pair{"Reload", "Reload"}, std::pair{"FireGrenade", "Throw"}})
            if (state.IsName(name))
                if (const PoseClip* c = _clips->Find(clip)) c->AddOnto(pose, elapsed);
    }
    // A drop of health is a hit: the body flinches away from the side the player stands on.
    const zr_AIShooterHealth* health = bot.HealthController.Get();
    const float healthNow = health ? health->CurrentHealth() : 0;
    // lastHealth starts at -1, so the first frame only records the health and can't count as a
    // hit.
    if (body.lastHealth >= 0 && healthNow < body.lastHealth - 0.01f) {
        body.hitTime = now;
        const Camera* eye = Camera::main();
        const glm::vec3 from =
            eye ? eye->transform().position() - bot.transform().position() : glm::vec3(0.0f);
        // A negative dot product puts the player's camera on the bot's left, which picks the
        // "HitRight" clip. Without a camera the vector is zero and "HitLeft" is used.
        body.hitFromLeft = glm::dot(from, bot.transform().right()) < 0;
    }
    body.lastHealth = healthNow;
    // The flinch lasts at most half a second; another hit in that time starts it again.
    if (body.hitTime >= 0 && now - body.hitTime < 0.5f)
        if (const PoseClip* c = _clips->Find(body.hitFromLeft ? "HitRight" : "HitLeft"))
            c->AddOnto(pose, now - body.hitTime);
}

void BotPoser::KeepGamePose(Body& body) {
    // A second Apply before Restore would otherwise save the drawn pose as the game's own.
    if (body.posed) return;
    for (std::size_t i = 0; i < kPoseBones; ++i) {
        body.gameRotation[i] = body.bones[i]->localRotation();
        body.gamePosition[i] = body.bones[i]->localPosition();
    }
    body.posed = true;
}

void BotPoser::Restore() {
    _drawnTurns.clear();
    for (auto& [id, body] : _bodies) {
        // Without its owner the bone pointers may no longer be valid, so such a body is passed
        // over.
        if (!body.posed || !body.owner) continue;
        for (std::size_t i = 0; i < kPoseBones; ++i) {
            body.bones[i]->SetLocalRotation(body.gameRotation[i]);
            body.bones[i]->SetLocalPosition(body.gamePosition[i]);
        }
        body.posed = false;
    }
}

void BotPoser::Apply(Body& body, const BodyPose& pose) const {
    KeepGamePose(body);
    for (std::size_t i = 0; i < kPoseBones; ++i) body.bones[i]->SetLocalRotation(pose.rotation[i]);
    Transform& hips = Bone(body.bones, PoseBone::Hips);
    // Only the height is replaced; x and z stay as the game set them.
    glm::vec3 at = hips.localPosition();
    at.y = kRestHips - pose.drop;
    hips.SetLocalPosition(at);
}

void BotPoser::HoldGun(BotController& bot, Body& body) const {
    BotWeaponController* weapons = bot.WeaponController.Get();
    BotWeapon* weapon = weapons ? weapons->weapon() : nullptr;
    // Where the bot looks: its target while it sees it, else straight ahead.
    glm::vec3 look = bot.transform().forward();
    if (bot.BehaviourController) {
        const BotTargetController& targets = bot.BehaviourController->TargetController;
        const GameObject* aim =
            targets.TargetIsVisible && targets.Target ? targets.Target->AimTarget.Get() : nullptr;
        // Measured from the chest as Apply has just posed it, so this has to come after Apply.
        if (aim) look = aim->transform().position() - Bone(body.bones, PoseBone::Chest).position();
    }
    const BotIKController* ik = bot.GetComponent<BotIKController>();
    // Without a BotIKController the weapon is taken to be two-handed.
    HoldGun(body, bot.transform(), look, !ik || ik->twoHandedWeapon(),
            weapon ? weapon->LeftHandPoint.Get() : nullptr);
}

void BotPoser::HoldGun(Body& body, const Transform& root, glm::vec3 look, bool twoHanded,
                       const GameObject* fore) const {
    const auto& b = body.bones;
    // Too short a vector has no direction, and normalising it would spread NaN through the arm
    // bones.
    if (glm::length(look) < 1e-3f) return;
    look = glm::normalize(look);
    // The chest takes the pitch, the spine half the turn left over from the body's own turning.
    const glm::vec3 forward = root.forward(), right = root.right();
    // The clamp limits the lean to about 64 degrees up or down.
    const float pitch = glm::degrees(std::asin(std::clamp(look.y, -0.9f, 0.9f)));
    const float yaw =
        std::clamp(glm::degrees(std::atan2(glm::dot(look, right), glm::dot(look, forward))), -45.0f, 45.0f);
    Transform& spine = Bone(b, PoseBone::Spine);
    // A positive turn about x tips the body forwards, hence the minus to lean back when looking
    // up. Spine and chest together take 0.8 of the pitch and of the yaw: a 30 degree yaw gives 15
    // here and 9 in the chest.
    spine.SetLocalRotation(Euler(-pitch * 0.4f, yaw * 0.5f, 0) * spine.localRotation());
    Transform& chestBone = Bone(b, PoseBone::Chest);
    chestBone.SetLocalRotation(Euler(-pitch * 0.4f, yaw * 0.3f, 0) * chestBone.localRotation());
    // Built from the full look direction, so the gun still points there when the clamps above hold
    // the chest back.
    const glm::quat aim = Facing(look);
    // The arms start bent down and forwards, so each elbow folds the way an elbow does.
    Transform& rightUpper = Bone(b, PoseBone::RightUpperArm);
    Transform& rightLower = Bone(b, PoseBone::RightLowerArm);
    Transform& rightHand = Bone(b, PoseBone::RightHand);
    Transform& leftUpper = Bone(b, PoseBone::LeftUpperArm);
    Transform& leftLower = Bone(b, PoseBone::LeftLowerArm);
    Transform& leftHand = Bone(b, PoseBone::LeftHand);
    rightUpper.SetLocalRotation(Euler(0, 0, -70));
    rightLower.SetLocalRotation(Euler(0, -50, 0));
    leftUpper.SetLocalRotation(Euler(0, 0, 70));
    leftLower.SetLocalRotation(Euler(0, 50, 0));
    // A long gun's grip a forearm in front of the right shoulder, a little below and inside it;
    // a pistol held out at arm's length before the chin.
    const glm::vec3 shoulder = rightUpper.position();
    const glm::vec3 grip =
        shoulder + aim * (twoHanded ? glm::vec3(-0.07f, -0.12f, 0.36f) : glm::vec3(-0.16f, -0.04f, 0.5f));
    TwoBoneIK::Solve(rightUpper, rightLower, rightHand, grip, aim, 1, 1);
    // Taken after the right arm is solved, so a fore point that rides on that hand is already
    // where it will be drawn.
    const glm::vec3 support =
        fore ? fore->transform().position() : grip + aim * glm::vec3(0.02f, -0.03f, 0.0f);
    TwoBoneIK::Solve(leftUpper, leftLower, leftHand, support, aim * Euler(0, 0, 30), 1, 1);
}

void BotPoser::PoseMenuCharacters(Engine& engine, float time) {
    for (const MainMenuModel* model : engine.FindObjectsOfType<MainMenuModel>()) {
        GameObject* character = model->character();
        Body* body = character ? BodyOf(*character) : nullptr;
        // BodyOf has marked the body as seen, which is why Update poses the menu characters before
        // it drops unseen bodies.
        if (!body) continue;
        BodyPose pose;
        if (const PoseClip* idle = _clips->Find("Idle")) idle->BlendInto(pose, time, 1);
        Apply(*body, pose);
        const IKController* ik = character->GetComponent<IKController>();
        HoldGun(*body, character->transform(), character->transform().forward(), !ik || ik->twoHandedWeapon(),
                ik ? ik->leftHandPoint() : nullptr);
    }
}

const glm::mat4* BotPoser::DrawnTurn(const Transform& bone) const {
    const auto found = _drawnTurns.find(&bone);
    return found == _drawnTurns.end() ? nullptr : &found->second;
}

void BotPoser::LowerFallenArms(Engine& engine) {
    _drawnTurns.clear();
    for (const Ragdoll* ragdoll : engine.FindObjectsOfType<Ragdoll>()) {
        // Bots are left out because Update poses them itself, dead ones included.
        if (!ragdoll->isSimulated() || ragdoll->GetComponent<BotController>()) continue;
        for (const auto& [bone, down] :
             {std::pair{PoseBone::LeftUpperArm, 75.0f}, {PoseBone::RightUpperArm, -75.0f}}) {
            Transform* arm = Descendant(ragdoll->transform(), PoseBoneName(bone));
            const Transform* shoulder = arm ? arm->parent() : nullptr;
            if (!shoulder) continue;
            // The arm turned down about its shoulder, in the shoulder's frame; the forearm and
            // hand go with it.
            const glm::mat4 at =
                shoulder->localToWorldMatrix() * glm::translate(glm::mat4(1.0f), arm->localPosition());
            // Moves the joint to the origin, turns there and moves back, all in world space. The
            // joint itself stays put, and the same matrix fits every bone below it.
            const glm::mat4 turn = at * glm::mat4_cast(Euler(0, 0, down)) * glm::inverse(at);
            std::vector<const Transform*> open{arm};
            while (!open.empty()) {
                const Transform* t = open.back();
                open.pop_back();
                _drawnTurns[t] = turn;
                for (int c = 0; c < t->childCount(); ++c) open.push_back(t->GetChild(c));
            }
        }
    }
}

void BotPoser::Update(Engine& engine) {
    // Set even when loading fails, so the file is tried only once.
    if (!_loaded) {
        _clips = PoseClips::Load("Characters/Bot/Clips");
        _loaded = true;
    }
    // Needs no clips, so it comes before the return for a missing set.
    LowerFallenArms(engine);
    if (!_clips) return;
    const double now = engine.time().time;
    // Zero on the first call and when time runs backwards; at most 0.1 s, so a long stall doesn't
    // throw the animation far ahead.
    const float dt = _lastTime < 0 ? 0.0f : static_cast<float>(std::clamp(now - _lastTime, 0.0, 0.1));
    _lastTime = now;
    for (auto& [id, body] : _bodies) body.seen = false;
    for (BotController* bot : engine.FindObjectsOfType<BotController>()) {
        Body* body = BodyOf(bot->gameObject());
        if (!body) continue;
        const glm::vec3 position = bot->transform().position();
        // With no time passed there is no speed to measure, and dividing by dt would fail; the old
        // velocity is kept.
        if (dt > 0) {
            const glm::vec3 moved = (position - body->lastPosition) / dt;
            const glm::vec3 local(glm::dot(moved, bot->transform().right()), 0,
                                  glm::dot(moved, bot->transform().forward()));
            // Closes part of the gap each frame, about 13% at 60 frames a second, so uneven
            // movement doesn't make the legs jitter.
            body->velocity += (local - body->velocity) * std::min(1.0f, dt * 8);
        }
        body->lastPosition = position;
        const float time = static_cast<float>(now);
        if (!Alive(*bot)) {
            // Noted once, so the fall plays from its start and then holds its end if the clip
            // doesn't loop. Being alive again resets it.
            if (body->deathTime < 0) body->deathTime = time;
            BodyPose pose;
            if (const PoseClip* death = _clips->Find("Death"))
                death->BlendInto(pose, time - body->deathTime, 1);
            // The arms fall to the sides.
            pose.rotation[static_cast<std::size_t>(PoseBone::RightUpperArm)] = Euler(0, 0, -75);
            pose.rotation[static_cast<std::size_t>(PoseBone::LeftUpperArm)] = Euler(0, 0, 75);
            Apply(*body, pose);
            continue;
        }
        body->deathTime = -1;
        BodyPose pose = Locomotion(*body, dt);
        UpperBody(*bot, *body, pose, time);
        Apply(*body, pose);
        // Works on the bones Apply has just written, so it can't come earlier.
        HoldGun(*bot, *body);
    }
    PoseMenuCharacters(engine, static_cast<float>(now));
    // Drops bodies no character asked for this time. The saved game pose goes with the entry, so
    // Restore has to run between two Updates.
    std::erase_if(_bodies, [](const auto& entry) { return !entry.second.seen; });
}

}  // namespace zr
