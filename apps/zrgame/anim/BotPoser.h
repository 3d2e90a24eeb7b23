// Poses the bots' bodies for drawing, once a drawn frame, in the client only (headless runs
// never do this work): the generated clips on the bones the hit boxes ride, chosen from what the
// game already says of each bot — the speed and way it walks (idle, walk and run in eight
// directions, blended), its animator's upper-body state (aim, fire recoil, reload, grenade
// throw), a hit reaction to the side it was hit from when its health drops, and a fall when it
// dies — then the chest turned to its target and both hands on its gun, the gun pointed where
// the bot looks (two-bone reach, as the engine's IK bends limbs). The main menu's character
// stands the same way with the weapon it shows. The pose lasts only while the frame is drawn:
// Restore hands the bones back as the game left them, so the hit boxes riding them, and so the
// match, are the same in the client as headless. A fallen player's body (a ragdoll no bot
// drives) keeps its bones, which physics moves: only its drawing lowers the arms from the
// skeleton's T, a turn of each arm about its shoulder that the skinning lays over the bones.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "apps/zrgame/anim/PoseClips.h"
#include "engine/core/Handle.h"

namespace zr {

class BotController;
class Engine;
class GameObject;
class Transform;

class BotPoser {
public:
    // Advances every bot's body by the game time since the last call and poses it.
    void Update(Engine& engine);
    // Puts every posed bone back where the game had it; called once the frame is drawn.
    void Restore();
    // What drawing lays over a bone's world matrix this frame (a fallen body's arm), or null.
    const glm::mat4* DrawnTurn(const Transform& bone) const;

private:
    struct Body {
        Handle<GameObject> owner;
        std::array<Transform*, kPoseBones> bones{};
        // The game's own pose of the bones, kept while the drawn pose stands in for it.
        std::array<glm::quat, kPoseBones> gameRotation{};
        std::array<glm::vec3, kPoseBones> gamePosition{};
        bool posed = false;
        glm::vec3 lastPosition{0.0f};
        glm::vec3 velocity{0.0f};  // smoothed, in the body's own frame (x right, z forward)
        float cycle = 0;           // phase of the step cycle, 0 to 1
        float lastHealth = -1;
        float hitTime = -1;  // game time of the last hit, < 0 for none
        bool hitFromLeft = false;
        float deathTime = -1;
        bool seen = false;
    };

    Body* BodyOf(GameObject& character);
    BodyPose Locomotion(Body& body, float dt) const;
    void UpperBody(BotController& bot, Body& body, BodyPose& pose, float now) const;
    void Apply(Body& body, const BodyPose& pose) const;
    static void KeepGamePose(Body& body);
    void HoldGun(BotController& bot, Body& body) const;
    // Both hands on the gun (the left on `fore`, when there is one), pointed along `look`.
    void HoldGun(Body& body, const Transform& root, glm::vec3 look, bool twoHanded,
                 const GameObject* fore) const;
    // The main menu's character, holding the weapon shown.
    void PoseMenuCharacters(Engine& engine, float time);
    // The arms of the fallen bodies no bot drives, lowered for drawing.
    void LowerFallenArms(Engine& engine);

    std::shared_ptr<const PoseClips> _clips;
    bool _loaded = false;
    double _lastTime = -1;
    std::unordered_map<int, Body> _bodies;  // by the bot's instance id
    std::unordered_map<const Transform*, glm::mat4> _drawnTurns;
};

}  // namespace zr
