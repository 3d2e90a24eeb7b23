// The settings store on a device that fills up and on a read-only folder: a failed flush says
// why and keeps its changes due for the next one; changes since a mark can be taken back; a
// profile that cannot be written (read-only, or on a full device) is played on what it holds.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "tests/support/SmallDisk.h"

namespace zr {
namespace {

TEST(SettingsStoreMark, RevertPutsBackWhatEachKeyHeldBeforeTheMark) {
    MemorySettingsStore store;
    store.SetInt("C", 1500);
    store.SetString("I7", "7;0;False;1;True");
    store.Mark();
    store.SetInt("C", 16500);
    store.SetInt("C", 9000);  // a second change keeps the first remembered value
    store.SetInt("new", 3);
    store.DeleteKey("I7");
    std::vector<std::string> reverted = store.RevertToMark();
    std::sort(reverted.begin(), reverted.end());
    EXPECT_EQ(reverted, (std::vector<std::string>{"C", "I7", "new"}));
    EXPECT_EQ(store.GetInt("C"), 1500);
    EXPECT_EQ(store.GetString("I7"), "7;0;False;1;True");
    EXPECT_FALSE(store.HasKey("new"));
    // Without a mark nothing is remembered.
    store.SetInt("C", 1);
    EXPECT_TRUE(store.RevertToMark().empty());
    EXPECT_EQ(store.GetInt("C"), 1);
}

TEST(SqliteSettingsStoreOnASmallDisk, AFlushOnAFullDeviceFailsAsOutOfSpaceAndTheNextOneWritesIt) {
    test::SmallDisk disk(256);
    if (!disk.available()) GTEST_SKIP() << "no permission to mount a small file system";
    const auto file = disk / "profile.db";
    auto store = SqliteSettingsStore::Open(file);
    store->SetInt("C", 1500);
    ASSERT_TRUE(store->Flush());
    disk.Fill();
    LogCapture log;
    store->SetString("big", std::string(200000, 'x'));
    store->SetInt("C", 16500);
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->LastProblem(), SaveProblem::OutOfSpace);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "database or disk is full")) << log.Dump();
    store->DeleteKey("big");
    disk.Free();
    EXPECT_TRUE(store->Flush()) << "the change stayed due";
    EXPECT_EQ(store->LastProblem(), SaveProblem::None);
    store.reset();
    EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("C", 0), 16500);
}

TEST(SqliteSettingsStoreOnASmallDisk, AProfileOpenedOnAFullDeviceIsPlayedOnAndKeptAsItWas) {
    test::SmallDisk disk(512);
    if (!disk.available()) GTEST_SKIP() << "no permission to mount a small file system";
    const auto file = disk / "profile.db";
    SqliteSettingsStore::Open(file)->SetInt("C", 6145);  // closed cleanly: no log left
    disk.Fill();
    {
        LogCapture log;
        auto store = SqliteSettingsStore::Open(file);
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "': the device is out of space. Playing on the stored profile"))
            << log.Dump();
        EXPECT_EQ(store->GetInt("C", 0), 6145);
        store->SetInt("C", 300);
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(store->LastProblem(), SaveProblem::OutOfSpace);
    }
    // The empty log that open left behind holds nothing: the next start reads the profile too.
    EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("C", 0), 6145);
    disk.Free();
    EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("C", 0), 6145);
}

TEST(SqliteSettingsStoreOnASmallDisk, AReadOnlyFolderSaysItIsReadOnlyAndItsProfileIsPlayedOn) {
    test::SmallDisk disk(512);
    if (!disk.available()) GTEST_SKIP() << "no permission to mount a small file system";
    const auto file = disk / "profile.db";
    SqliteSettingsStore::Open(file)->SetInt("C", 777);  // written as the store closes
    ASSERT_TRUE(disk.SetReadOnly(true));
    {
        LogCapture log;
        auto store = SqliteSettingsStore::Open(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "': it is read-only. Playing on the stored profile; nothing will "
                                 "be saved."))
            << log.Dump();
        EXPECT_FALSE(log.Contains("unable to open database file")) << log.Dump();
        EXPECT_EQ(store->GetInt("C", 0), 777);
        store->SetInt("C", 778);
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(store->LastProblem(), SaveProblem::ReadOnly);
    }
    LogCapture log;
    auto fresh = SqliteSettingsStore::Open(disk / "other" / "profile.db");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Playing on defaults; nothing will be saved.")) << log.Dump();
    EXPECT_FALSE(fresh->Flush());
    ASSERT_TRUE(disk.SetReadOnly(false));
}

}  // namespace
}  // namespace zr
