// Settings in a SQLite file (WAL journal, full sync): read whole at open, changes written by
// Flush in one transaction, so a crash never leaves half a profile. The file is read-only checked
// first: one that is not a database, is damaged, belongs to another program or is locked by
// another process is reported once and left byte for byte as it was; the game then plays on
// defaults held in memory. Rows that cannot be values are skipped with a warning.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/MemorySettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zr {

class SqliteSettingsStore : public MemorySettingsStore {
public:
    // Opens (or creates) the file; on failure logs one error line and returns a memory-only
    // store. `busyTimeoutMs` is how long to wait for another writer.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file, int busyTimeoutMs = 200);

    ~SqliteSettingsStore() override;
    bool Flush() override;
    const std::filesystem::path& file() const { return _file; }

private:
    SqliteSettingsStore(sqlite3* db, std::filesystem::path file);
    bool Prepare();
    void Changed(std::string_view key) override { _dirty.insert(std::string(key)); }
    bool Exec(const char* sql);
    void Fail(const char* what);

    sqlite3* _db;
    std::filesystem::path _file;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    std::set<std::string, std::less<>> _dirty;
};

}  // namespace zr
