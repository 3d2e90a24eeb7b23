// The duel's player: an input driver that does what a person testing a weapon on a dummy does,
// through the same mouse and keys. For each case (a weapon, a distance, the chest or the head,
// with or without armour) it puts a fresh dummy at that distance down a clear lane, draws the
// weapon, aims (down the sights where the gun has them), fires until the dummy falls, and keeps
// for every hit what the game took off the armour and the health beside what the formula says.
// Knives strike from within reach; grenades are lobbed to land short of the dummy, launchers fired
// at its legs, and their blasts are measured. Then the dummy walks across the lane and each gun
// fires at it again.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "apps/zrsim/DuelFormula.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/InputDriver.h"

namespace zr {

class GameObject;
class Projectile;
class zr_Bullet;
class zr_Gun;
class zr_GunManager;
class zr_PlayerHealthManager;
struct RaycastHit;
struct RoomMember;

class DuelPilot : public InputDriver {
public:
    struct Case {
        int weapon = 0;
        float distance = 0;
        bool head = false;
        bool armour = false;
        bool walking = false;
    };
    struct Hit {
        int bone = 0;
        float distance = 0;
        HitPrediction expected;
        float healthExpected = 0;  // the formula's, up to the health there was
        int armourTaken = 0;
        float healthTaken = 0;
        bool agrees = false;
    };
    struct Result {
        Case c;
        std::string note;  // why a case has no hits (out of reach...)
        int shots = 0;
        std::vector<Hit> hits;
        float startHealth = 0;
        int startArmour = 0;
        int killedAfter = -1;        // hits, -1: not killed
        int formulaHitsToKill = -1;  // by the formula, for the hits as they landed
        HitPrediction formula;       // per hit on the aimed box at the case's distance
        float blastDistance = -1;
        int blastExpected = 0;
        bool agrees = true;
    };

    DuelPilot(std::vector<int> weapons, std::vector<float> distances);
    ~DuelPilot() override;

    void Feed(InputSink& sink) override;
    bool done() const { return _phase == Phase::Done; }
    const std::string& failure() const { return _failure; }
    const std::vector<Result>& results() const { return _results; }
    // The lane the duel is fought down: where the player stands and its heading (degrees).
    glm::vec3 laneStart() const { return _laneStart; }
    float laneHeading() const { return _laneYaw; }

private:
    enum class Phase { WaitForPlayer, Select, Draw, Place, Aim, Fire, Settle, Done };

    void Start();
    bool ChooseLane();
    void MakeCases(const std::vector<int>& weapons, const std::vector<float>& distances);
    void BeginCase();
    void EndCase();
    void Fail(const std::string& why);

    void Select(InputSink& sink, zr_GunManager& guns);
    void Place();
    glm::vec3 AimPoint() const;
    bool Aim(InputSink& sink, const glm::vec3& point);
    void Fire(InputSink& sink, zr_Gun& gun);
    void Settle(InputSink& sink, zr_Gun& gun);
    void Walk();

    void OnBulletHit(const zr_Bullet& bullet, const RaycastHit& hit);
    void OnExploded(const Projectile& projectile, const glm::vec3& at);
    void RecordHit(int bone, float distance, const HitPrediction& expected);
    bool DummyDown() const;
    float BaseDamage(int weapon) const;

    Phase _phase = Phase::WaitForPlayer;
    std::vector<Case> _cases;
    std::vector<Result> _results;
    std::size_t _case = 0;
    float _phaseTime = 0;
    float _steady = 0;
    bool _trigger = false, _scope = false;
    Handle<GameObject> _dummy, _body;
    zr_PlayerHealthManager* _health = nullptr;
    float _healthBefore = 0;
    int _armourBefore = 0;
    glm::vec3 _laneStart{0.0f}, _laneDirection{0, 0, 1};
    float _laneYaw = 0;
    float _walkPhase = 0;
    bool _blastPending = false, _blastToRecord = false;
    std::shared_ptr<RoomMember> _member;
    std::string _failure;
    Subscription _hits, _blasts;
};

}  // namespace zr
