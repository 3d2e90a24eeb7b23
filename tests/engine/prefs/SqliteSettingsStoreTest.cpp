/*
 * Runs the settings store against real files in a temporary directory. One test writes, flushes
 * and reopens to show that values reach the disk. The other two open a file the store cannot use,
 * one with foreign content and one held by another connection. In both, Open still returns a
 * working store that logs one error, and the file must keep its content.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/LogCapture.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

// Binary mode keeps newline translation from hiding a changed byte. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SqliteSettingsStore, ValuesFlushedByOneStoreAreReadByTheNext) {
    test::TempDir dir;
    auto file = dir / "profile.db";
    {
        auto store = SqliteSettingsStore::Open(file);
        store->SetInt("C", 5);
        store->SetFloat("zolt.settings.volume", 0.75f);
        store->SetString("I1", "1;2;0;");
        store->SetString("gone", "x");
        ASSERT_TRUE(store->Flush());
        // The key is already on disk from the first flush, so the second flush has to remove a
        // stored row, not just forget an unsaved value.
        store->DeleteKey("gone");
        ASSERT_TRUE(store->Flush());
    }
    auto again = SqliteSettingsStore::Open(file);
    EXPECT_EQ(again->GetInt("C", 0), 5);
    EXPECT_EQ(again->GetFloat("zolt.settings.volume"), 0.75f);
    EXPECT_EQ(again->GetString("I1"), "1;2;0;");
    EXPECT_FALSE(again->HasKey("gone"));
    EXPECT_EQ(again->GetInt("zolt.settings.volume", -1), -1) << "a float key does not read as an int";
}

TEST(SqliteSettingsStore, AFileThatIsNotADatabaseIsReportedOnceAndLeftAlone) {
    test::TempDir dir;
    auto file = dir / "profile.db";
    std::ofstream(file) << "this is a note, not a database\n";
    std::string before = ReadFile(file);
    LogCapture log;
    auto store = SqliteSettingsStore::Open(file);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("not a settings database"));
    store->SetInt("C", 9);
    EXPECT_EQ(store->GetInt("C", 0), 9) << "the game plays on, in memory";
    store->Flush();
    // The store is destroyed before the comparison so that a write made while closing would show
    // up too.
    store.reset();
    EXPECT_EQ(ReadFile(file), before);
}

TEST(SqliteSettingsStore, AFileLockedByAnotherWriterIsReportedAndLeftAlone) {
    test::TempDir dir;
    auto file = dir / "profile.db";
    {
        auto store = SqliteSettingsStore::Open(file);
        store->SetInt("C", 3);
        store->Flush();
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    LogCapture log;
    auto store = SqliteSettingsStore::Open(file, 50);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("locked by another process"));
    EXPECT_EQ(store->GetInt("C", 0), 0) << "defaults while the file cannot be read";
    store.reset();
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    // In exclusive locking mode SQLite keeps the file lock after the transaction ends, so this
    // close is what lets the last Open read the 3.
    sqlite3_close(other);
    EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("C", 0), 3) << "the locked profile was not touched";
}

}  // namespace
}  // namespace zr
