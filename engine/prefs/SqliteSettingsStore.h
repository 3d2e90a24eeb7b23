// Settings in a SQLite file (WAL journal, full sync): read whole at open, changes written by
// Flush in one transaction, so a crash never leaves half a profile. The file is read-only checked
// first: one that is not a database, is damaged, belongs to another program or is locked by
// another process is reported once and left byte for byte as it was; the game then plays on
// defaults held in memory. One that cannot be written (a read-only folder or file, a full
// device) is played on what it holds, and every flush then fails with that reason. Rows that
// cannot be values are skipped with a warning. A failed flush says why (LastProblem).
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
    SaveProblem LastProblem() const override { return _problem; }
    const std::filesystem::path& file() const { return _file; }

private:
    SqliteSettingsStore(sqlite3* db, std::filesystem::path file);
    bool Prepare();
    void Changed(std::string_view key) override { _dirty.insert(std::string(key)); }
    int Exec(const char* sql);
    // Logs the failed write and keeps why it failed; false.
    bool Fail(const char* what, int rc);

    sqlite3* _db;
    std::filesystem::path _file;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    std::set<std::string, std::less<>> _dirty;
    SaveProblem _problem = SaveProblem::None;
};

}  // namespace zr
