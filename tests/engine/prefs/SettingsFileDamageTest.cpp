// Settings files as they are found on real devices: cut short, hand-edited, made by another
// program. None of them may crash the game, and none that is not a sound profile of ours may be
// written.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "engine/core/LogCapture.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as stored, which the byte-for-byte comparisons rely on. A file that
// cannot be opened reads as an empty string, just like an empty one.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // anyone opens it. The explicit length keeps zero bytes inside the data.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

// Runs SQL on a file as another program would.
void Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite sets this only on failure and leaves it to the caller to free; freeing null does
    // nothing, so both outcomes share one path.
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Opening a file that has to be refused still yields a working store, but one held only in memory.
// The dynamic type tells the two apart.
bool IsFileStore(const std::unique_ptr<SettingsStore>& store) {
    return dynamic_cast<SqliteSettingsStore*>(store.get()) != nullptr;
}

// A profile as the game leaves it: two pages (schema and table), checkpointed into the file.
std::string SmallProfile(const fs::path& file) {
    {
        // The inner block closes the store before the file is read; until then, changes could
        // still sit in the write-ahead log beside it.
        auto store = SqliteSettingsStore::Open(file);
        store->SetInt("C", 5);
        store->SetInt("ArmorCountKey", 3);
        store->SetFloat("zolt.settings.volume", 0.5f);
        for (int i = 0; i < 12; ++i)
            store->SetString("I" + std::to_string(i), std::to_string(i) + ";4;True;1;True");
        store->SetString("DTK", std::string(300, 'd'));
        EXPECT_TRUE(store->Flush());
    }
    return ReadBytes(file);
}

TEST(SettingsFileDamage, AProfileCutAtAnyByteNeverCrashesAndIsNeverWritten) {
    test::TempDir dir;
    const fs::path original = dir / "original.db";
    const std::string whole = SmallProfile(original);
    // Pins the size to two pages of 4096 bytes, so the loop below really cuts through both the
    // schema and the table.
    ASSERT_EQ(whole.size(), 8192u);
    // The uncut profile stays loaded as the reference for whatever a cut file may still yield.
    auto full = SqliteSettingsStore::Open(original);

    const fs::path file = dir / "profile.db";
    int refused = 0;
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        const std::string cut = whole.substr(0, size);
        WriteBytes(file, cut);
        // Capturing starts afresh for each size and before opening, so a refused file must account
        // for exactly one error of its own.
        LogCapture log;
        auto store = SqliteSettingsStore::Open(file);
        if (!IsFileStore(store)) {
            ++refused;
            EXPECT_EQ(log.Count(LogLevel::Error, "Cannot use the settings file '" + file.string() + "'"), 1);
        }
        // Whatever survives reads as it was written; nothing else appears.
        const auto& written = static_cast<MemorySettingsStore&>(*full).values();
        // The cast works for both kinds of store, because the file store is itself a memory store
        // holding the loaded values. For a refused file this loop checks that no stray entries
        // were left behind.
        for (const auto& [key, value] : static_cast<MemorySettingsStore&>(*store).values()) {
            auto it = written.find(key);
            ASSERT_TRUE(it != written.end()) << "a made-up key of " << key.size() << " bytes";
            EXPECT_EQ(value, it->second) << key;
        }
        // Closing comes before the comparison, so that anything written on shutdown would be
        // noticed too.
        store.reset();
        // An empty file is where a new profile starts; anything longer is never written.
        if (size > 0) {
            // Compared as a plain condition, so a failure does not print thousands of binary
            // bytes.
            ASSERT_TRUE(ReadBytes(file) == cut);
        }
        fs::remove(file);
    }
    // Of the 8192 lengths from 0 to 8191, only 0 is accepted, as a new profile, which leaves 8191
    // refusals.
    EXPECT_EQ(refused, int(whole.size()) - 1) << "no cut leaves a sound profile";
}

TEST(SettingsFileDamage, RowsThatCannotBeValuesAreSkippedByNameAndTheRestLoads) {
    // The two whole numbers lie outside the 32-bit range of -2147483648 to 2147483647, and 1e300
    // is far above the largest float, about 3.4e38. Cutting them to size would give wrong values,
    // so the rows are skipped.
    struct Case {
        const char* value;  // as SQL
        const char* logged;
    } cases[] = {
        {"NULL", "'ArmorCountKey' in '"},
        {"1099511627776", "the whole number 1099511627776"},
        {"-3000000000", "the whole number -3000000000"},
        {"1e300", "the number 1e+300"},
        {"x'0102'", "2 bytes of binary data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        test::TempDir dir;
        const fs::path file = dir / "profile.db";
        // A table as another tool might make it: rowid, so even a NULL key can be stored.
        Sql(file, std::string("CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                              "INSERT INTO prefs VALUES ('C', 5), ('volume', 0.5), ('I1', '1;0;True;1;True'),"
                              "(NULL, 7), (x'31', 'binary key'), ('ArmorCountKey', ") +
                      c.value + ");");
        LogCapture log;
        auto store = SqliteSettingsStore::Open(file);
        ASSERT_TRUE(IsFileStore(store)) << log.Dump();
        EXPECT_EQ(store->GetInt("C", 0), 5);
        EXPECT_EQ(store->GetFloat("volume"), 0.5f);
        EXPECT_EQ(store->GetString("I1"), "1;0;True;1;True");
        EXPECT_FALSE(store->HasKey("ArmorCountKey"));
        // The blob x'31' is the byte of the character '1'. Reading keys without checking their
        // type would turn that row into a key named "1".
        EXPECT_FALSE(store->HasKey("1"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Skipped 'ArmorCountKey' in '" + file.string() + "'"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "whose key is NULL"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "whose key is not text"));

        // Saving the key again puts a sound value in place of the bad one.
        store->SetInt("ArmorCountKey", 4);
        // The bad row is still in the file under the same primary key, so saving has to replace
        // it. Reopening proves that the new value was stored and not just kept in memory.
        ASSERT_TRUE(store->Flush());
        store.reset();
        EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("ArmorCountKey", 0), 4);
    }
}

TEST(SettingsFileDamage, AValueOfTheWrongKindIsLoggedWithItsKeyAndReadsAsTheDefault) {
    struct Case {
        const char* value;  // as SQL
        const char* logged;
    } cases[] = {
        {"'9'", "'ArmorCountKey' holds the text '9' where a whole number is expected"},
        {"9.0", "'ArmorCountKey' holds the number 9.0 where a whole number is expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        test::TempDir dir;
        const fs::path file = dir / "profile.db";
        // Opening and closing at once leaves an empty profile with the game's own table, to which
        // the next line adds a value of the wrong kind.
        SqliteSettingsStore::Open(file).reset();
        Sql(file, std::string("INSERT INTO prefs VALUES ('ArmorCountKey', ") + c.value + ");");
        auto store = SqliteSettingsStore::Open(file);
        // Capturing starts after loading: the row itself is accepted, and the complaint comes only
        // when it is read as a whole number. Two reads may log just one warning.
        LogCapture log;
        EXPECT_EQ(store->GetInt("ArmorCountKey", 0), 0);
        EXPECT_EQ(store->GetInt("ArmorCountKey", 0), 0);
        EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1) << log.Dump();
    }
    // The same rule holds for values set in memory. Even a whole number is not widened: asking for
    // volume as a float gives the default 0.3, not 1.0.
    MemorySettingsStore store;
    store.SetInt("volume", 1);
    store.SetFloat("name", 2.5f);
    LogCapture log;
    EXPECT_EQ(store.GetFloat("volume", 0.3f), 0.3f);
    EXPECT_EQ(store.GetString("name", "x"), "x");
    EXPECT_TRUE(log.Contains("'volume' holds the whole number 1 where a decimal number is expected"));
    EXPECT_TRUE(log.Contains("'name' holds the number 2.5 where text is expected"));
}

TEST(SettingsFileDamage, ADatabaseThatIsNotOurProfileIsLeftByteForByte) {
    // Each database breaks one condition. The view has the right name and columns but is no table,
    // and a correct prefs table does not help when anything else sits beside it or the application
    // id is foreign.
    struct Case {
        const char* name;
        const char* sql;
        const char* reason;
    } cases[] = {
        {"another schema",
         "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES (1, 'a');",
         "it holds the table 'users'"},
        {"other columns", "CREATE TABLE prefs (a, b, c); INSERT INTO prefs VALUES (1, 2, 3);",
         "its prefs table has the columns a, b, c"},
        {"a view", "CREATE VIEW prefs AS SELECT 'C' AS key, 1 AS value;", "it holds the view 'prefs'"},
        {"our table and more", "CREATE TABLE prefs (key, value); CREATE TABLE scores (n);",
         "it holds the table 'scores'"},
        {"a trigger",
         "CREATE TABLE prefs (key, value); CREATE TRIGGER t AFTER INSERT ON prefs BEGIN SELECT 1; END;",
         "it holds the trigger 't'"},
        {"another program's", "PRAGMA application_id=1234; CREATE TABLE prefs (key, value);",
         "it is marked as another program's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path file = dir / "profile.db";
        Sql(file, c.sql);
        const std::string before = ReadBytes(file);
        LogCapture log;
        auto store = SqliteSettingsStore::Open(file);
        EXPECT_FALSE(IsFileStore(store));
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot use the settings file '" + file.string() +
                                                      "': it is not a settings file of this game"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << log.Dump();
        // The fallback store accepts the change and the flush, but neither may reach the refused
        // file.
        store->SetInt("C", 9);
        store->Flush();
        store.reset();
        EXPECT_EQ(ReadBytes(file), before);
        // Comparing the file's bytes would not reveal a log left next to it, so that is checked
        // separately.
        EXPECT_FALSE(fs::exists(dir / "profile.db-wal"));
    }
}

TEST(SettingsFileDamage, AnEmptyFileBecomesANewProfile) {
    test::TempDir dir;
    const fs::path file = dir / "profile.db";
    // Creates a file of zero length, which SQLite takes for an empty database, so there is nothing
    // foreign in it to protect.
    WriteBytes(file, "");
    {
        auto store = SqliteSettingsStore::Open(file);
        ASSERT_TRUE(IsFileStore(store));
        store->SetInt("C", 2);
        ASSERT_TRUE(store->Flush());
    }
    // The block above has closed the first store, so this value can only come from the file.
    EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("C", 0), 2);
}

}  // namespace
}  // namespace zr
