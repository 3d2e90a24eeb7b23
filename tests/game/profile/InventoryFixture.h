// Inventory tests: a fresh engine and memory store per test, the shipped catalogue and game data
// (start weapons 1, 4, 8, 15; four armour items; two launcher items).
#pragma once

#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "game/profile/InventorySystem.h"
#include "game/weapons/WeaponData.h"
#include "tests/support/TestEngine.h"

namespace zr::test {

class InventoryTest : public EngineTest {
protected:
    // A new inventory loaded from whatever the store holds now, as at the next start.
    std::unique_ptr<InventorySystem> LoadInventory() {
        auto inventory = std::make_unique<InventorySystem>();
        inventory->Load();
        return inventory;
    }
    static std::string Stored(const std::string& key) { return Prefs::GetString(key); }
    static const zr_GunInfo& Weapon(int id) { return WeaponData::Instance().GetWeapon(id); }
    static InventoryItem& Item(InventorySystem& inventory, int id) {
        InventorySystem::ItemPtr item;
        inventory.TryGetItem(id, item);
        return *item;
    }
};

}  // namespace zr::test
