// Records built in code, the damage fall-off, and catalogue files that are wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "game/weapons/BulletData.h"
#include "game/weapons/RecoilPresent.h"
#include "game/weapons/ShakerPresent.h"
#include "game/weapons/WeaponData.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr::test {
namespace {

TEST(WeaponRecord, CreatedInCodeHasTheBuiltInDefaults) {
    zr_GunInfo record;
    EXPECT_EQ(record.Type, GunType::Machinegun);
    EXPECT_FLOAT_EQ(record.FireRate, 0.1f);
    EXPECT_EQ(record.numberOfClips, 1);
    EXPECT_EQ(record.maxNumberOfClips, 10);
    EXPECT_EQ(record.defaultTierNumber, 1);
    EXPECT_FLOAT_EQ(record.ViewRange, 50.0f);
    EXPECT_FLOAT_EQ(record.distanceDamageReduceCoef, 1.0f);
    // A record without tiers costs 0 instead of reading a tier that is not there.
    EXPECT_EQ(record.Price(), 0);

    record.upgrades.push_back({.priceForUpgrade = 2500});
    // The only tier is the weapon as bought, so a second one is needed before there is anything to
    // upgrade to.
    EXPECT_FALSE(record.IsUpgradeable());
    EXPECT_EQ(record.Price(), 2500);
    record.upgrades.push_back({.Damage = 9});
    EXPECT_TRUE(record.IsUpgradeable());
    // Tier numbers count from one: GetUpgrade(2) is upgrades[1]. Numbers outside the list are
    // clamped, so with two tiers 7 gives the second and 0 gives the first.
    EXPECT_EQ(record.GetUpgrade(2).Damage, 9);
    EXPECT_EQ(record.GetUpgrade(7).Damage, 9);  // clamped to the top tier
    EXPECT_EQ(record.GetUpgrade(0).priceForUpgrade, 2500);
}

// Below 10 metres the factor is exactly 1; from there it is the base raised to distance / 10, with
// fractions counted. At 25 metres a base of 0.9 gives 0.9 to the power 2.5, about 0.76843. A base
// of 1 never changes the damage, and one above 1 makes it grow: 1.1 gives 1.21 at 20 metres.
TEST(DamageFallOff, FollowsTheBasePerTenMetres) {
    struct Case {
        float base, distance, expected;
    } cases[] = {
        {0.9f, 0.0f, 1.0f},      {0.9f, 9.99f, 1.0f},     {0.9f, 10.0f, 0.9f},  {0.9f, 20.0f, 0.81f},
        {0.9f, 25.0f, 0.76843f}, {0.9f, 50.0f, 0.59049f}, {1.0f, 500.0f, 1.0f}, {1.1f, 20.0f, 1.21f},
    };
    for (const Case& c : cases) {
        BulletData bullet;
        bullet.distanceDamageReducing = c.base;
        EXPECT_NEAR(bullet.CalculateDamageReduce(c.distance), c.expected, 1e-5f)
            << c.base << " at " << c.distance;
    }
    BulletData exact;
    exact.distanceDamageReducing = 0.9f;
    // Compared exactly, because the fall-off begins with a jump: the power alone would already
    // give about 0.9001 at 9.99 metres, where the factor must still be 1.
    EXPECT_EQ(exact.CalculateDamageReduce(9.99f), 1.0f);
    EXPECT_EQ(exact.CalculateDamageReduce(10.0f), 0.9f);
}

// The resource root is an empty temporary folder, so a test sees just the files it writes. They
// must be written before the first call to WeaponData::Instance(), which loads the catalogue.
class WeaponFilesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(dir.path());
    }
    // Takes the path as the game names it, without the extension. The folders are made first
    // because a file stream does not create them and would write nothing, without an error.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((dir.path() / path).parent_path());
        std::ofstream(dir.path() / (path + ".json")) << text;
    }
    TempDir dir;
    // As a member it starts capturing when the fixture is constructed, so messages logged while
    // loading are already caught.
    LogCapture log;
};

TEST_F(WeaponFilesTest, BadEntriesKeepTheirPlaceAndAreReported) {
    // The record claims id 4 but is listed first, so it has to end up as weapon 0.
    Write("Guns/Good", R"({"info": {"id": 4, "Name": "Weapon_4", "Type": "Sniper", "slot": 1,
                           "upgrades": [{"Damage": 80, "priceForUpgrade": 3000}]}})");
    Write("Guns/Typo", R"({"info": {"FireRate": "fast", "Type": "Laser", "slot": 7, "Range": 120,
                           "upgrades": [{"Damage": 20}]}})");
    // The five entries are a good path, a path with no file, a value of the wrong kind, a record
    // with wrong fields and a record written in place.
    Write("WeaponData", R"({"allWeapons": ["Guns/Good", "Guns/Missing", 42, "Guns/Typo",
                                           {"Name": "Weapon_4", "Type": "Knife"}]})");
    WeaponData& data = WeaponData::Instance();

    ASSERT_EQ(data.WeaponCount(), 5);
    // Bad entries are replaced by defaults and not dropped, since dropping one would shift the id
    // of each weapon after it. Id and name are rewritten from the position, and each record ends
    // up with a tier.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(data.allWeapons[i].id, i);
        EXPECT_EQ(data.allWeapons[i].Name, "Weapon_" + std::to_string(i));
        EXPECT_EQ(data.allWeapons[i].upgrades.size(), 1u) << i;
    }
    EXPECT_EQ(data.GetType(0), GunType::Sniper);
    EXPECT_EQ(data.GetSlot(0), GunSlot::Primary);
    EXPECT_EQ(data.GetWeapon(0).Price(), 3000);
    // The warning quotes the name and id as they stood in the file, before they were rewritten, so
    // the author can find the record.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[WeaponData::OnValidate] Record 0 ('Weapon_4', id 4)"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[WeaponData::OnValidate] Record 4"));

    EXPECT_TRUE(log.Contains(LogLevel::Error, "allWeapons[1] names 'Guns/Missing'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "allWeapons[2] should be a resource path or a record"));
    EXPECT_EQ(data.GetType(1), GunType::Machinegun);

    // A wrong field keeps its default; the rest of the record is read.
    const zr_GunInfo& typo = data.GetWeapon(3);
    EXPECT_FLOAT_EQ(typo.FireRate, 0.1f);
    EXPECT_EQ(typo.Type, GunType::Machinegun);
    EXPECT_EQ(typo.slot, GunSlot::None);
    // Range comes after three wrong fields in the file and is still read, so one bad value does
    // not stop the parsing.
    EXPECT_EQ(typo.Range, 120);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Guns/Typo.json: field 'info.FireRate'"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Guns/Typo.json: field 'info.Type' has the unknown value 'Laser'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Guns/Typo.json: field 'info.slot' has the unknown value '7'"));

    // An inline record without tiers gets one, so upgrades[0] always exists.
    EXPECT_EQ(data.GetType(4), GunType::Knife);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Weapon_4 has no upgrade tiers"));
}

// No file is written here, so the load fails and the catalogue holds a single default record.
// Look-ups keep working, because id 12 is out of range and falls back to weapon 0.
TEST_F(WeaponFilesTest, MissingCatalogueStandsInWithOneDefaultWeapon) {
    WeaponData& data = WeaponData::Instance();
    ASSERT_EQ(data.WeaponCount(), 1);
    EXPECT_EQ(data.GetWeapon(12).Name, "Weapon_0");
    EXPECT_EQ(data.GetWeapon(0).upgrades.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[WeaponData::Instance] WeaponData load fail"));
}

TEST_F(WeaponFilesTest, PresetsReadTheirFieldsOverTheDefaults) {
    Write("Presets/Shaker", R"({"amplitude": 2.5, "octaves": 3})");
    // The keys are deliberately out of time order. The curve has to sort them to rise from 0 to 1
    // at time 0.5 and fall back to 0 at time 1.
    Write("Presets/Recoil", R"({"verticalRecoil": 2, "isCurve": true,
                               "recoilCurve": [{"time": 1, "value": 0}, {"time": 0, "value": 0}, {"time": 0.5, "value": 1}]})");
    auto shaker = Resources::Load<ShakerPresent>("Presets/Shaker");
    ASSERT_TRUE(shaker);
    EXPECT_FLOAT_EQ(shaker->amplitude, 2.5f);
    EXPECT_EQ(shaker->octaves, 3);
    // Duration, frequency and lacunarity are not in the file, so they keep the values built into
    // the type.
    EXPECT_FLOAT_EQ(shaker->Duration, 0.4f);
    EXPECT_FLOAT_EQ(shaker->frequency, 0.98f);
    EXPECT_FLOAT_EQ(shaker->lacunarity, 20.0f);

    auto recoil = Resources::Load<RecoilPresent>("Presets/Recoil");
    ASSERT_TRUE(recoil);
    EXPECT_TRUE(recoil->automaticallyComeBack);
    EXPECT_TRUE(recoil->isCurve);
    // Halfway between the keys at 0 and 0.5 the value is halfway between 0 and 1. Times before the
    // first key or after the last take the value of that end key.
    EXPECT_FLOAT_EQ(recoil->recoilCurve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(recoil->recoilCurve.Evaluate(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(recoil->recoilCurve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(recoil->recoilCurve.Evaluate(3.0f), 0.0f);
}

}  // namespace
}  // namespace zr::test
