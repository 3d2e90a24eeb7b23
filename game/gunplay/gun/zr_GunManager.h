// The local player's guns: made from the weapons of the inventory's battle slots (and the
// launcher while the player has launcher rounds), one of them drawn at a time. Switching puts
// the current gun away and draws the next; on the desktop the wheel, the number keys and Q
// switch. Also what every gun shares: whether the match has started, the head animator that
// sniper shots kick, and the sound of a fire-mode switch.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Animator;
class AudioSource;
class FieldReader;
class zr_Gun;

class zr_GunManager : public Component {
public:
    // The weapon id of the grenade launcher a player gets with launcher rounds.
    static constexpr int kLauncherId = 11;

    // The next gun manager that sets up takes these weapon ids instead of the inventory's (the
    // firing range arms the player with the whole catalogue).
    static void SetNextLoadout(std::vector<int> weaponIds);
    // The primary and secondary battle slots' weapons, then the launcher while the player has
    // launcher rounds.
    static std::vector<int> LoadoutFromInventory();

    const std::vector<Handle<zr_Gun>>& Guns() const { return _guns; }
    zr_Gun* CurrentGun() const;
    int CurrentIndex() const { return _current; }
    int PreviousIndex() const { return _previous; }
    // Every gun is made and set up and the first is drawn.
    bool isReady() const { return _ready; }
    bool isSwitching() const { return static_cast<bool>(_switching); }
    // The match has started (guns take input); without a match this follows SetGameStarted.
    bool isGameStarted() const;
    void SetGameStarted(bool started) { _gameStartedWithoutMatch = started; }

    // Puts the current gun away and draws the gun at `index` (clamped); returns the index drawn.
    int ChangeCurrentWeaponTo(int index);
    int NextWeapon();
    int PreviousWeapon();
    Event<int> WeaponChanged;  // the index of the gun being drawn

    // While set, aiming does not zoom the cameras.
    bool BlockAimFoV = false;
    Handle<Animator> HeadAnimator;
    std::shared_ptr<const AudioClip> SwitchFireModeClip;
    AudioSource* Source() const { return _source.Get(); }

    // Fields: "weaponHolder" (path of the object the guns go under; the manager's own object
    // by default), "HeadAnimator" (path), "SwitchFireModeClip" (clip name).
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void Update() override;

private:
    void MakeGuns(const std::vector<int>& ids);
    Routine Switch(int from, int to);
    void ReadDesktopKeys();

    Handle<GameObject> _holder;
    Handle<AudioSource> _source;
    std::vector<Handle<zr_Gun>> _guns;
    int _current = -1;
    int _previous = -1;
    bool _ready = false;
    bool _gameStartedWithoutMatch = true;
    RoutineHandle _switching;
};

}  // namespace zr
