/*
 * Exercises the settings path from the DataStorage singleton down to a SQLite file, and separately
 * the change rule of ReactiveParameter. The fixture puts a store in a temporary directory behind
 * Prefs before each test, and the storage tests then work only through the singleton. Two of them
 * also open the same file a second time, because a value read back through the singleton does not
 * prove that it reached the disk.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "game/storage/DataStorage.h"
#include "game/storage/ReactiveParameter.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class DataStorageTest : public test::EngineTest {
protected:
    test::TempDir dir;
    void SetUp() override {
        EngineTest::SetUp();
        // This has to come before any use of the singleton. gtest builds a new fixture object for
        // each test, so dir and the database in it are not shared between tests.
        Prefs::Install(SqliteSettingsStore::Open(dir / "profile.db"));
    }
};

TEST_F(DataStorageTest, ASavedValueIsOnDiskBeforeSaveReturns) {
    DataStorage::Instance().Save("C", 5);
    EXPECT_EQ(DataStorage::Instance().GetInt("C", 0), 5);
    // A second connection sees it: nothing waits in memory.
    auto reader = SqliteSettingsStore::Open(dir / "profile.db");
    EXPECT_EQ(reader->GetInt("C", 0), 5);
}

TEST_F(DataStorageTest, StoresIntsFloatsAndStringsAndNothingElse) {
    auto& storage = DataStorage::Instance();
    storage.Save("f", 0.25f);
    storage.Save("s", std::string("3;7;12;"));
    storage.Save("b", true);
    // C++ would convert a bool to int and a double to float without a word, so HasKey below would
    // find these keys if Save let such values through.
    storage.Save("d", 2.5);
    struct Record {
        int a = 1;
    };
    storage.Save("r", Record{});
    EXPECT_EQ(storage.GetFloat("f"), 0.25f);
    EXPECT_EQ(storage.GetString("s"), "3;7;12;");
    for (const char* key : {"b", "d", "r"}) EXPECT_FALSE(storage.HasKey(key)) << key;
    EXPECT_EQ(storage.GetFloat("absent"), 0.0f);
    EXPECT_EQ(storage.GetString("absent"), "");
    EXPECT_EQ(storage.GetInt("absent", -1), -1);
}

TEST_F(DataStorageTest, DeleteKeyRemovesTheValue) {
    auto& storage = DataStorage::Instance();
    storage.Save("LDG", 3);
    storage.DeleteKey("LDG");
    EXPECT_FALSE(storage.HasKey("LDG"));
    // The delete is flushed by hand before the second connection looks, whereas the save test
    // above reads the file with no flush.
    Prefs::Save();
    EXPECT_FALSE(SqliteSettingsStore::Open(dir / "profile.db")->HasKey("LDG"));
}

TEST(ReactiveParameter, RaisesChangedOnlyForRealChanges) {
    ReactiveParameter<int> health(100);
    std::vector<int> seen;
    health.Changed.Subscribe([&](int v) { seen.push_back(v); });
    health.SetValue(100);
    health.SetValue(80);
    health.SetValue(80);
    EXPECT_EQ(seen, std::vector<int>{80});
    EXPECT_EQ(health.DefaultValue(), 100);

    // Equal values are dropped only when the current value is not null, so a listener on a pointer
    // parameter must cope with being told of null twice.
    ReactiveParameter<std::shared_ptr<int>> ref(nullptr);
    int raised = 0;
    ref.Changed.Subscribe([&](const std::shared_ptr<int>&) { ++raised; });
    ref.SetValue(nullptr);
    EXPECT_EQ(raised, 1) << "from null, any value counts as a change";
    ref.SetValue(std::make_shared<int>(1));
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace zr
