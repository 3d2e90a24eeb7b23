// The firing range's player: an input driver that does what a person at the range does, through
// the same keys and mouse: turns to face the wall, draws each weapon in turn with the mouse
// wheel, empties its magazines at the wall (holding the trigger of automatic guns, tapping the
// others), lets the guns reload (pressing R when one waits), throws the grenades, and keeps
// count of every weapon's shots, bullets, hits, reloads and the time each magazine took.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/input/InputDriver.h"
#include "game/weapons/WeaponEnums.h"

namespace zr {

class zr_Gun;
class zr_GunManager;

class RangeAutopilot : public InputDriver {
public:
    struct WeaponReport {
        int id = 0;
        std::string name;
        GunType type = GunType::Machinegun;
        int shots = 0;     // rounds out of the magazine (knife: attacks)
        int launched = 0;  // bullets (every pellet), thrown grenades and launched rounds
        int hits = 0;      // of those, the ones that struck something
        int reloads = 0;
        std::vector<float> magazineSeconds;  // first to last shot of each emptied magazine
        bool finished = false;
    };

    // `magazines`: how many magazines of each weapon to empty (0: all of them).
    explicit RangeAutopilot(int magazines) : _magazineLimit(magazines) {}

    void Feed(InputSink& sink) override;

    bool done() const { return _phase == Phase::Done; }
    const std::string& failure() const { return _failure; }
    const std::vector<WeaponReport>& reports() const { return _reports; }
    // The wall the player faces, once chosen.
    float wallDistance() const { return _wallDistance; }
    // A hit of a bullet or a projectile of the weapon `id`.
    void CountHit(int id);

private:
    enum class Phase { WaitForPlayer, Select, Draw, Fire, Done };

    void Start(zr_GunManager& guns);
    bool ChooseWall();
    void Aim(InputSink& sink);
    void Select(InputSink& sink, zr_GunManager& guns);
    void Draw(zr_GunManager& guns);
    void Fire(InputSink& sink, zr_Gun& gun);
    void Observe(zr_Gun& gun);
    bool WeaponDone(const zr_Gun& gun) const;
    void NextWeapon();
    void ReleaseTrigger(InputSink& sink);
    void Fail(const std::string& why);

    Phase _phase = Phase::WaitForPlayer;
    int _magazineLimit;
    std::vector<WeaponReport> _reports;
    std::map<int, std::size_t> _byId;
    std::size_t _weapon = 0;  // index in the gun manager and in _reports
    float _phaseTime = 0;     // seconds in the current phase
    bool _triggerHeld = false;
    bool _waitingForReload = false;
    int _lastBullets = -1;
    bool _wasReloading = false;
    int _magazinesEmptied = 0;
    double _magazineStart = -1, _lastShotTime = 0;
    long long _lastFires = 0, _lastGrenades = 0;
    glm::vec3 _wallPoint{0.0f};
    float _wallDistance = 0;
    std::string _failure;
};

}  // namespace zr
