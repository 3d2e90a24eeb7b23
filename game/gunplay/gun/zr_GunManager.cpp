/*
 * Builds the player's guns as inactive objects, draws the first, and then swaps between them one
 * at a time. Weapon ids come from a one-time override or from the inventory, and those that yield
 * a gun become slots in the same order. The wheel, Q and the number keys all end in
 * ChangeCurrentWeaponTo, which records the new slot and leaves the timed work to the Switch
 * routine. While that routine runs, its handle marks the manager as switching and further changes
 * are refused.
 */
#include "game/gunplay/gun/zr_GunManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/input/Input.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/match/zr_GameManager.h"
#include "game/profile/InventorySystem.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

// The list lives on the heap and is not destroyed at program exit, so the clear callback
// registered with StaticState has a valid list to work on whenever it runs.
std::vector<int>& NextLoadout() {
    static std::vector<int>* loadout = [] {
        auto* l = new std::vector<int>();
        StaticState::Register([l] { l->clear(); });
        return l;
    }();
    return *loadout;
}

}  // namespace

void zr_GunManager::SetNextLoadout(std::vector<int> weaponIds) { NextLoadout() = std::move(weaponIds); }

std::vector<int> zr_GunManager::LoadoutFromInventory() {
    std::vector<int> ids;
    InventorySystem& inventory = InventorySystem::Instance();
    // Empty battle slots are skipped, so the ids close up and the launcher, if present, comes
    // last.
    for (const auto& item : inventory.WeaponsForBattle)
        if (item) ids.push_back(item->id);
    if (inventory.IsHaveMGLItems()) ids.push_back(kLauncherId);
    return ids;
}

void zr_GunManager::Deserialize(const FieldReader& in) {
    in.Ref("weaponHolder", _holder);
    in.Ref("HeadAnimator", HeadAnimator);
    std::string clip;
    if (in.Read("SwitchFireModeClip", clip) && !clip.empty()) SwitchFireModeClip = AudioClip::Load(clip);
}

bool zr_GunManager::isGameStarted() const {
    const zr_GameManager* match = zr_GameManager::Instance();
    return match ? match->IsGameStarted() : _gameStartedWithoutMatch;
}

// Null before Start has drawn a gun, when _current is still -1, and null if the gun behind the
// handle is gone.
zr_Gun* zr_GunManager::CurrentGun() const {
    return _current >= 0 && _current < static_cast<int>(_guns.size()) ? _guns[static_cast<std::size_t>(_current)].Get()
                                                                        : nullptr;
}

void zr_GunManager::Start() {
    _source = GetComponent<AudioSource>();
    if (!_source) _source = gameObject().AddComponent<AudioSource>();
    // The exchange empties the override as it is taken, so it serves one manager and the next goes
    // back to the inventory. An empty override counts as none.
    std::vector<int> ids = NextLoadout().empty() ? LoadoutFromInventory() : std::exchange(NextLoadout(), {});
    MakeGuns(ids);
    // With no guns _ready stays false, and Update reads no keys.
    if (_guns.empty()) return;
    // The first gun is drawn directly, as there is no other to put away. _previous stays -1, so Q
    // does nothing until the first switch.
    _current = 0;
    zr_Gun& first = *_guns.front();
    first.gameObject().SetActive(true);
    first.SetEnabled(true);
    _ready = true;
    WeaponChanged.Raise(0);
}

void zr_GunManager::MakeGuns(const std::vector<int>& ids) {
    GameObject* holder = _holder ? _holder.Get() : &gameObject();
    for (int id : ids) {
        if (!WeaponData::Instance().IsValidId(id)) {
            Log::Warning("[zr_GunManager] No weapon with id " + std::to_string(id) + " in the catalogue");
            // A skipped id leaves no gap: for 3, 99 and 7 with 99 unknown, weapon 7 lands in slot
            // 1, not 2.
            continue;
        }
        auto prefab = Resources::LoadPrefab(WeaponData::GetGunPath(id));
        GameObject* weapon = prefab ? prefab->Instantiate(&holder->transform()) : nullptr;
        auto* gun = weapon ? weapon->GetComponent<zr_Gun>() : nullptr;
        if (!gun) {
            Log::Error("[zr_GunManager] \"" + WeaponData::GetGunPath(id) + "\" is not a gun");
            if (weapon) Object::Destroy(weapon);
            continue;
        }
        // A gun is given its manager before it is put to sleep, so it is set up by the time Switch
        // wakes it.
        gun->Initialize(*this);
        weapon->SetActive(false);
        _guns.emplace_back(gun);
    }
}

int zr_GunManager::ChangeCurrentWeaponTo(int index) {
    if (_guns.empty()) return -1;
    // With three guns, 7 becomes slot 2 and -1 becomes slot 0.
    index = std::clamp(index, 0, static_cast<int>(_guns.size()) - 1);
    // A refused change returns the current slot, so compare the result with the requested index to
    // learn whether it took effect.
    if (index == _current || isSwitching() || !isActiveAndEnabled()) return _current;
    const int from = _current;
    _previous = from;
    // Changes before the old gun is away: during a switch CurrentGun already names the next gun,
    // though its object is still inactive.
    _current = index;
    WeaponChanged.Raise(index);
    _switching = StartRoutine(Switch(from, index));
    return index;
}

int zr_GunManager::NextWeapon() {
    if (_guns.empty()) return -1;
    return ChangeCurrentWeaponTo((_current + 1) % static_cast<int>(_guns.size()));
}

int zr_GunManager::PreviousWeapon() {
    if (_guns.empty()) return -1;
    const int count = static_cast<int>(_guns.size());
    // The count is added first because % keeps the sign in C++: from slot 0 of three guns, (0 + 3
    // - 1) % 3 gives slot 2.
    return ChangeCurrentWeaponTo((_current + count - 1) % count);
}

Routine zr_GunManager::Switch(int from, int to) {
    if (zr_Gun* old = from >= 0 ? _guns[static_cast<std::size_t>(from)].Get() : nullptr) {
        const float putAway = old->DisableWeapon(false);
        // The old gun must stay active through this wait, or its put-away could not be seen.
        co_await Seconds{putAway};
        old->gameObject().SetActive(false);
    }
    if (zr_Gun* next = _guns[static_cast<std::size_t>(to)].Get()) {
        next->gameObject().SetActive(true);
        next->SetEnabled(true);
    }
    // Clearing the handle is what ends isSwitching and lets the next change through.
    _switching = {};
}

void zr_GunManager::Update() {
    if (_ready && isGameStarted() && !isSwitching()) ReadDesktopKeys();
}

void zr_GunManager::ReadDesktopKeys() {
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel > 0) {
        NextWeapon();
        return;
    }
    if (wheel < 0) {
        PreviousWeapon();
        return;
    }
    // The slot left becomes _previous in turn, so repeated presses of Q alternate between two
    // guns.
    if (Input::GetKeyDown(KeyCode::Q) && _previous >= 0) {
        ChangeCurrentWeaponTo(_previous);
        return;
    }
    // Number keys cover at most nine slots and rely on the key codes from Alpha1 on being
    // consecutive.
    for (int slot = 0; slot < 9 && slot < static_cast<int>(_guns.size()); ++slot)
        if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + slot))) {
            ChangeCurrentWeaponTo(slot);
            return;
        }
}

}  // namespace zr
