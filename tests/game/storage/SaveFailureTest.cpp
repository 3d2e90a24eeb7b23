// Saves on a device that refuses them: what had to land together is taken back whole and read
// again by its holders, what was to follow it does not happen, a single save stays for the next
// flush, and every failure is announced with its reason. Stored counters are read within range.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "game/storage/DataStorage.h"
#include "game/storage/MathExtensions.h"
#include "tests/support/FailingSettingsStore.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Puts a store that can be told to fail underneath Prefs and collects the failures that
// DataStorage announces.
class SaveFailureTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto owned = std::make_unique<test::FailingSettingsStore>();
        // Ownership moves to Prefs on the next line, so a plain pointer is kept for steering the
        // store and reading what it flushed. It is valid only while Prefs holds the store.
        store = owned.get();
        Prefs::Install(std::move(owned));
        failures =
            DataStorage::Instance().SaveFailed().Scoped([this](SaveProblem why) { told.push_back(why); });
    }
    test::FailingSettingsStore* store = nullptr;
    std::vector<SaveProblem> told;
    // Declared last so that it is destroyed first: its callback writes to told, which must still
    // exist as long as the subscription does.
    Subscription failures;
};

// Two values are saved while the store works; then a group that changes, adds and deletes keys
// meets a failing one. All of it must be undone: C returns from 16500 to 1500, I7 is back and the
// added keys are gone.
TEST_F(SaveFailureTest, SavesTogetherThatFailAreTakenBackWholeAndWhatFollowsThemDoesNotHappen) {
    DataStorage& storage = DataStorage::Instance();
    storage.Save("C", 1500);
    storage.Save("I7", std::string("7;0;False;1;True"));
    // A holder of profile values is told to read them again; registered once per process.
    static int held = 0;
    // The reload callback stays registered after this test, so it writes to a static and not to a
    // local. The flag keeps a repeated run in one process from registering it twice.
    static bool registered = false;
    if (!registered) DataStorage::RegisterReload([] { held = DataStorage::Instance().GetInt("C", 0); });
    registered = true;
    held = 1500;

    store->failing = true;
    bool confirmed = false;
    const bool saved = storage.SaveTogether([&] {
        // Plays a holder that has already taken over the new value when the save fails. The reload
        // callback is what brings it back to 1500.
        held = 16500;
        storage.Save("C", 16500);
        storage.Save("new", 1);
        storage.DeleteKey("I7");
        // Nested: it joins the outer save, which answers for both.
        EXPECT_TRUE(storage.SaveTogether([&] { storage.Save("pack", 1); }));
        // Waits for the outer save, so confirmed stays false even though the nested save returned
        // true.
        storage.OnceSaved([&] { confirmed = true; });
    });
    EXPECT_FALSE(saved);
    EXPECT_FALSE(confirmed) << "nothing that follows a save happens when it is taken back";
    EXPECT_EQ(storage.GetInt("C", 0), 1500);
    EXPECT_EQ(storage.GetString("I7"), "7;0;False;1;True");
    EXPECT_FALSE(storage.HasKey("new"));
    EXPECT_FALSE(storage.HasKey("pack"));
    EXPECT_EQ(held, 1500) << "read again";
    // The nested and the outer save form one group, so a single failure is told and counted, not
    // one per key.
    EXPECT_EQ(told, std::vector<SaveProblem>{SaveProblem::OutOfSpace});
    EXPECT_EQ(storage.FailedSaves(), 1);
    EXPECT_EQ(storage.LastFailure(), SaveProblem::OutOfSpace);

    store->failing = false;
    // With the store working again a group goes through as usual, and now OnceSaved does run.
    EXPECT_TRUE(storage.SaveTogether([&] {
        storage.Save("C", 16500);
        storage.OnceSaved([&] { confirmed = true; });
    }));
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(std::get<int>(store->flushed().at("C")), 16500);
    EXPECT_EQ(store->flushed().count("new"), 0u) << "what was taken back never reaches the disk";
}

// failNext makes one flush fail. Unlike a group, a single save is not taken back: the value stays
// readable, and saving another key afterwards flushes both.
TEST_F(SaveFailureTest, ASingleSaveThatFailsStaysInMemoryForTheNextFlush) {
    DataStorage& storage = DataStorage::Instance();
    store->failNext = 1;
    EXPECT_FALSE(storage.Save("zolt.settings.sensitivity", 3.5f));
    EXPECT_EQ(storage.GetFloat("zolt.settings.sensitivity"), 3.5f);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(storage.Save("other", 1));
    EXPECT_EQ(std::get<float>(store->flushed().at("zolt.settings.sensitivity")), 3.5f);
}

// A value outside the range becomes the nearer end: -1 reads as 0 in 0 to 99, and the largest int
// as 99 there but as 6 in -1 to 6. 42 lies inside and is read unchanged.
TEST_F(SaveFailureTest, StoredCountersAreReadWithinWhatTheGameCanGiveAndLoggedOnce) {
    DataStorage& storage = DataStorage::Instance();
    struct Case {
        int stored, least, most, read;
    };
    for (const Case& c : {Case{-1, 0, 99, 0}, Case{std::numeric_limits<int>::min(), 0, 99, 0},
                          Case{std::numeric_limits<int>::max(), 0, 99, 99}, Case{42, 0, 99, 42},
                          Case{std::numeric_limits<int>::max(), -1, 6, 6}}) {
        Prefs::SetInt("count", c.stored);
        LogCapture log;
        EXPECT_EQ(storage.GetCounter("count", 0, c.least, c.most), c.read) << c.stored;
        EXPECT_EQ(storage.GetCounter("count", 0, c.least, c.most), c.read);
        // At most one, not exactly one: 42 gives no reason to warn, and the cases share one key,
        // which an earlier case may already have logged.
        EXPECT_LE(log.CountLevel(LogLevel::Warning), 1) << "once per key";
    }
    LogCapture log;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the literal would
    // have a wider type before the minus is applied.
    Prefs::SetInt("C", -2147483647 - 1);
    EXPECT_EQ(storage.GetCounter("C", 0, 0, std::numeric_limits<int>::max()), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The stored count 'C' holds -2147483648, outside 0 to 2147483647; read as 0"))
        << log.Dump();
}

// In C++ a plain cast of a double too large for int is undefined, and so is a signed sum that
// overflows. Both helpers therefore stop at the ends of the int range.
TEST(MathExtensions, CastsAndSumsAreSafeForAnyInput) {
    EXPECT_EQ(MathExtensions::ToInt(1e39), std::numeric_limits<int>::max());
    EXPECT_EQ(MathExtensions::ToInt(-1e39), std::numeric_limits<int>::min());
    EXPECT_EQ(MathExtensions::ToInt(std::numeric_limits<double>::infinity()),
              std::numeric_limits<int>::max());
    // NaN is neither too large nor too small, so it has no nearer end and becomes 0.
    EXPECT_EQ(MathExtensions::ToInt(std::nan("")), 0);
    EXPECT_EQ(MathExtensions::ToInt(-7.9), -7);
    // A half is not rounded up here: 120.5 gives 120, not 121.
    EXPECT_EQ(MathExtensions::RoundToInt(120.5), 120);
    EXPECT_EQ(MathExtensions::SaturatingAdd(std::numeric_limits<int>::max(), 1),
              std::numeric_limits<int>::max());
    EXPECT_EQ(MathExtensions::SaturatingAdd(std::numeric_limits<int>::min(), -1),
              std::numeric_limits<int>::min());
    EXPECT_EQ(MathExtensions::NonNegative(-5.0f), 0.0f);
    EXPECT_EQ(MathExtensions::NonNegative(std::nanf("")), 0.0f);
    EXPECT_EQ(MathExtensions::NonNegative(2.5f), 2.5f);
}

}  // namespace
}  // namespace zr
