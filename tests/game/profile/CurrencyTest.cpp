/*
 * Checks the coin balance: its first value, its storage under the key "C", and the signed changes
 * it announces. Subscribers are added before the balance is touched, so a stray announcement would
 * be recorded.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/match/zr_GameData.h"
#include "game/profile/Currency.h"
#include "tests/game/profile/EconomyFixture.h"

namespace zr::test {
namespace {

TEST_F(EconomyTest, ANewPlayerStartsWithTheStartCoinsAndTheyAreStored) {
    std::vector<int> changes;
    Currency::Updated().Subscribe([&](int change) { changes.push_back(change); });
    // The first read already yields the start coins and writes them to the prefs.
    EXPECT_EQ(Currency::Balance(), zr_GameData::Instance()->StartCoinsValue);
    EXPECT_EQ(StoredInt("C"), zr_GameData::Instance()->StartCoinsValue);
    EXPECT_TRUE(changes.empty()) << "reading the balance is no change";
}

TEST_F(EconomyTest, ChangesAreStoredAndAnnouncedWithTheirSign) {
    // Written straight to the prefs, so the sums start from 50: 50 + 100 - 30 = 120.
    Prefs::SetInt("C", 50);
    std::vector<int> changes;
    Currency::Updated().Subscribe([&](int change) { changes.push_back(change); });
    Currency::AddCurrency(100);
    Currency::RemoveCurrency(30);
    Currency::RemoveCurrency(500);  // more than the balance: nothing happens
    EXPECT_EQ(Currency::Balance(), 120);
    EXPECT_EQ(StoredInt("C"), 120);
    EXPECT_EQ(changes, (std::vector<int>{100, -30}));

    // On top of 120 this would overflow an int.
    Currency::AddCurrency(std::numeric_limits<int>::max());
    EXPECT_EQ(Currency::Balance(), std::numeric_limits<int>::max()) << "a huge grant saturates instead of wrapping";
}

}  // namespace
}  // namespace zr::test
