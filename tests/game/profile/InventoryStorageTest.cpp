// What the inventory finds in the store: a real file written by one store and read by the next,
// an older save to convert, and records that do not read.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "tests/game/profile/InventoryFixture.h"
#include "tests/support/TempDir.h"

namespace zr::test {
namespace {

TEST_F(InventoryTest, ProfileOnDiskIsReadByTheNextStore) {
    TempDir dir;
    Prefs::Install(SqliteSettingsStore::Open(dir / "profile.db"));
    {
        auto first = LoadInventory();
        first->AddWeapon(6);
        first->Equip(6);
        first->AddWeaponParts(6, 25);
        first->UpgradeWeapon(6);
        first->AddWeaponParts(12, 7);
        first->SpendMGL();
    }
    Prefs::Install(SqliteSettingsStore::Open(dir / "profile.db"));
    auto second = LoadInventory();

    EXPECT_EQ(second->GetItemInSlot(GunSlot::Primary)->id, 6);
    EXPECT_EQ(Item(*second, 6).currentTierNumber, 2);
    EXPECT_EQ(Item(*second, 6).currentPartsCount, 15);
    InventorySystem::ItemPtr partsOnly;
    EXPECT_FALSE(second->TryGetItem(12, partsOnly));
    ASSERT_TRUE(partsOnly);
    EXPECT_EQ(partsOnly->currentPartsCount, 7);
    EXPECT_EQ(second->MGLItemsCount(), 1);
    EXPECT_EQ(second->ArmorItemsCount(), 4);
    EXPECT_EQ(second->Weapons().size(), 6u);
}

class OlderProfileTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // Older form: id;(unused);parts;parts to own;equipped.
        Prefs::SetString("I3", "3;x;4;10;False");    // collecting parts
        Prefs::SetString("I4", "4;x;12;10;True");    // owned, equipped primary
        Prefs::SetString("I8", "8;x;10;10;True");    // owned, also equipped primary
        Prefs::SetString("I13", "13;x;0;20;True");   // not owned but flagged
        Prefs::SetString("I15", "15;x;30;20;True");  // owned, equipped secondary
        Prefs::SetString("I5", "5;x;oops;10;True");  // unreadable
        for (const char* key : {"AID0", "AID1", "AID2"}) Prefs::SetInt(key, 1);
    }
};

TEST_F(OlderProfileTest, ConversionAddsTiersAndKeepsOneEquippedWeaponPerSlot) {
    LogCapture log;
    InventoryVersionCompatibility().ResaveDataIfNeed();

    EXPECT_EQ(Stored("I3"), "3;4;False;0;False;");
    EXPECT_EQ(Stored("I4"), "4;12;True;1;True;");
    EXPECT_EQ(Stored("I8"), "8;10;False;1;True;");
    EXPECT_EQ(Stored("I13"), "13;0;False;0;False;");
    EXPECT_EQ(Stored("I15"), "15;30;True;1;True;");
    EXPECT_EQ(Stored("I5"), "5;x;oops;10;True");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not convert I5"));
    for (const char* key : {"AID0", "AID1", "AID2"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Prefs::GetInt("Version125Key"), 1);

    // Once marked, a second run leaves the records alone.
    Prefs::SetString("I4", "4;x;0;10;False");
    InventoryVersionCompatibility().ResaveDataIfNeed();
    EXPECT_EQ(Stored("I4"), "4;x;0;10;False");
}

using StoredValues = std::map<std::string, MemorySettingsStore::Value, std::less<>>;

// Keeps a copy of what each flush put on disk: every state a crash could leave behind.
class FlushRecordingStore : public MemorySettingsStore {
public:
    bool Flush() override {
        onDisk.push_back(values());
        return true;
    }
    std::vector<StoredValues> onDisk;
};

void Put(SettingsStore& store, const StoredValues& values) {
    for (const auto& [key, value] : values) {
        if (auto i = std::get_if<int>(&value))
            store.SetInt(key, *i);
        else if (auto f = std::get_if<float>(&value))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(value));
    }
}

TEST_F(OlderProfileTest, ACrashDuringTheConversionLeavesAProfileThatLoadsTheSame) {
    // The start weapons were given long ago, so nothing re-equips them over what was stored.
    Prefs::SetString("I", "");
    Prefs::SetString("I1", "1;x;5;0;False");
    auto recording = std::make_unique<FlushRecordingStore>();
    FlushRecordingStore& store = *recording;
    Put(store, static_cast<MemorySettingsStore&>(Prefs::Store()).values());
    store.Flush();
    Prefs::Install(std::move(recording));
    InventoryVersionCompatibility().ResaveDataIfNeed();
    const std::vector<StoredValues> states = store.onDisk;
    ASSERT_GE(states.size(), 2u);

    // Whichever flush the crash came after, the next start loads what a clean conversion gives.
    auto loadFrom = [&](const StoredValues& state) {
        auto restarted = std::make_unique<MemorySettingsStore>();
        Put(*restarted, state);
        Prefs::Install(std::move(restarted));
        auto inventory = LoadInventory();
        std::string weapons;
        for (const auto& item : inventory->Weapons()) weapons += item->Serialize() + "\n";
        return weapons;
    };
    const std::string clean = loadFrom(states.front());
    EXPECT_NE(clean.find("4;12;True;1;True"), std::string::npos) << clean;
    EXPECT_NE(clean.find("15;30;True;1;True"), std::string::npos) << clean;
    for (std::size_t i = 1; i < states.size(); ++i)
        EXPECT_EQ(loadFrom(states[i]), clean) << "after flush " << i;
}

TEST_F(OlderProfileTest, ConvertedProfileLoadsWithItsProgress) {
    auto inventory = LoadInventory();
    EXPECT_EQ(Item(*inventory, 4).currentPartsCount, 12);
    EXPECT_EQ(Item(*inventory, 15).currentPartsCount, 30);
    InventorySystem::ItemPtr collecting;
    EXPECT_FALSE(inventory->TryGetItem(3, collecting));
    ASSERT_TRUE(collecting);
    EXPECT_EQ(collecting->currentTierNumber, 0);
    EXPECT_EQ(collecting->maxPartsCount, 65);
    GunUpgradeParameters upgrade;
    EXPECT_TRUE(inventory->TryGetCurrentUpgrade(3, upgrade));  // clamped to the first tier
    EXPECT_EQ(upgrade.Damage, Weapon(3).upgrades[0].Damage);

    // Becoming owned lifts it to the weapon's first tier.
    inventory->AddWeapon(3);
    EXPECT_EQ(collecting->currentTierNumber, 1);
    EXPECT_FALSE(collecting->isCanUpgrade);
}

TEST_F(InventoryTest, UnreadableRecordsAreSkippedAndTheRestLoads) {
    struct Case {
        const char* key;
        const char* value;
        const char* reason;
    } cases[] = {
        {"I5", "5;3;True", "3 fields where 5 are needed"},
        {"I5", "", "1 fields where 5 are needed"},
        {"I5", "5;many;False;1;True", "the parts count is not a number"},
        {"I5", "5;3;False;1.5;True", "the tier is not a number"},
        {"I5", "5;3;maybe;1;True", "the equipped flag is not True or False"},
        {"I5", "5;3;false;1;yes", "the owned flag is not True or False"},
        {"I5", "99;0;False;1;True", "weapon 99 is not in the catalogue"},
        {"I5", "7;0;False;1;True", "it holds weapon 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Prefs::DeleteAll();
        auto seeded = LoadInventory();
        seeded->AddWeaponParts(3, 4);
        Prefs::SetString(c.key, c.value);

        LogCapture log;
        auto inventory = LoadInventory();
        EXPECT_FALSE(inventory->IsHaveRecord(5));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Skipped the stored record ") + c.key));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << log.Dump();
        EXPECT_EQ(inventory->Weapons().size(), 5u);
        EXPECT_EQ(inventory->GetItemInSlot(GunSlot::Primary)->id, 8);
        EXPECT_EQ(Stored(c.key), c.value);  // left for a later fix, not overwritten
    }
}

TEST_F(InventoryTest, OddButReadableRecordsAreRepaired) {
    Prefs::SetString("I25", "25;0;True;1;True");  // beyond the catalogue: never read
    Prefs::SetString("I6", " 6 ; 3 ; TRUE ; 9 ; true ;extra");
    Prefs::SetString("I12", "12;0;True;1;True");  // below its first tier, equipped with 6
    LogCapture log;
    auto inventory = LoadInventory();

    EXPECT_FALSE(inventory->IsHaveRecord(25));
    EXPECT_EQ(Item(*inventory, 6).currentTierNumber, Weapon(6).MaxTierNumber());
    EXPECT_EQ(Item(*inventory, 12).currentTierNumber, Weapon(12).defaultTierNumber);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "I6: tier 9 is outside"));
    // Start weapons were missing, so the start loadout is equipped again; only one weapon per
    // slot stays equipped.
    EXPECT_EQ(inventory->GetItemInSlot(GunSlot::Primary)->id, 8);
    int equipped = 0;
    for (const auto& item : inventory->Weapons()) equipped += item->isEquipped;
    EXPECT_EQ(equipped, 2);
    // At its top tier the weapon can use no more parts: the three are read as none.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The stored count 'I6 parts' holds 3, outside"))
        << log.Dump();
    EXPECT_EQ(Stored("I6").find("6;0;False;"), 0u);
}

TEST_F(InventoryTest, AClampedTierIsWrittenBackSoTheWarningComesOnce) {
    LoadInventory();  // a new player: start weapons given and stored
    Prefs::SetString("I6", "6;3;False;9;True");
    {
        LogCapture log;
        auto inventory = LoadInventory();
        EXPECT_EQ(log.Count(LogLevel::Warning, "I6: tier 9 is outside"), 1);
    }
    EXPECT_EQ(Stored("I6"), "6;0;False;" + std::to_string(Weapon(6).MaxTierNumber()) + ";True");
    LogCapture log;
    LoadInventory();
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0) << log.Dump();
}

}  // namespace
}  // namespace zr::test
