#include "engine/prefs/SqliteSettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/internal/SettingsFile.h"

namespace zr {
namespace {

// The rename that put a new file in place survives a power cut only once its folder is synced.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::unique_ptr<SettingsStore> Unusable(const std::filesystem::path& file, const std::string& reason) {
    Log::Error("[SettingsStore::Open] Cannot use the settings file '" + file.string() + "': " + reason +
               ". Playing on defaults; nothing will be saved.");
    return std::make_unique<MemorySettingsStore>();
}

// A profile that can be read but not written (a read-only folder or file, a full device) is
// played on what it holds, and every save fails with its reason, so the game can tell the player
// and keep what must be saved (a purchase) from being taken as done.
std::unique_ptr<SettingsStore> Unwritable(const std::filesystem::path& file, const std::string& reason,
                                          SaveProblem problem, internal::SettingsValues values) {
    Log::Error("[SettingsStore::Open] Cannot write the settings file '" + file.string() + "': " + reason +
               ". " + (values.empty() ? "Playing on defaults" : "Playing on the stored profile") +
               "; nothing will be saved.");
    return std::make_unique<MemorySettingsStore>(std::move(values), problem);
}

bool IsUnwritable(SaveProblem problem) {
    return problem == SaveProblem::ReadOnly || problem == SaveProblem::OutOfSpace;
}

// Every connection sets its own sync level; the empty transaction proves the file is writable.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "BEGIN IMMEDIATE; COMMIT;";

const std::string kCreateTable =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id=" +
    std::to_string(internal::kSettingsApplicationId) + ";COMMIT;";

void RemoveWithSidecars(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix, ec);
}

// A new profile is made whole beside its place and renamed into it, so a crash while it is made
// never leaves a half-made database under the profile's name (one that a later start could only
// read after rolling back someone's write).
bool CreateProfile(const std::filesystem::path& file, std::string& reason, SaveProblem& problem) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path made = file;
    made += ".new";
    RemoveWithSidecars(made);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(made.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Switched to WAL only once the table is in, so everything is in the file itself.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateTable.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        problem = internal::SaveProblemOf(rc, db);
        reason = internal::SettingsFileProblem(rc, db);
    }
    sqlite3_close(db);
    if (rc == SQLITE_OK) {
        // An empty file's log is stale; SQLite itself would discard it.
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
        std::filesystem::rename(made, file, ec);
        if (ec) reason = ec.message();
    }
    if (rc != SQLITE_OK || ec) {
        RemoveWithSidecars(made);
        return false;
    }
    SyncFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
    return true;
}

}  // namespace

std::unique_ptr<SettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& file, int busyTimeoutMs) {
    std::error_code ec;
    std::string reason;
    // An empty file is where SQLite starts a new database; it holds nothing to protect.
    const bool fresh = !std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0;
    SaveProblem problem = SaveProblem::None;
    if (fresh && internal::IsFolderReadOnly(file))
        return Unwritable(file, "its folder is read-only", SaveProblem::ReadOnly, {});
    if (fresh && !CreateProfile(file, reason, problem))
        return IsUnwritable(problem) ? Unwritable(file, reason, problem, {}) : Unusable(file, reason);

    // Nothing opens the file for writing before it is known to be a sound profile of ours.
    internal::SettingsValues values;
    bool hasTable = false;
    if (!internal::ReadSettingsFile(file, busyTimeoutMs, values, hasTable, reason))
        return Unusable(file, reason);
    if (internal::IsFolderReadOnly(file))
        return Unwritable(file, "it is read-only", SaveProblem::ReadOnly, values);

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        rc = sqlite3_exec(db, kSetup, nullptr, nullptr, nullptr);
    }
    // A database with nothing in it (an older build's cut-off start) gets our table.
    if (rc == SQLITE_OK && !hasTable) rc = sqlite3_exec(db, kCreateTable.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        reason = internal::SettingsFileProblem(rc, db);
        problem = internal::SaveProblemOf(rc, db);
        sqlite3_close(db);
        return IsUnwritable(problem) ? Unwritable(file, reason, problem, std::move(values))
                                     : Unusable(file, reason);
    }
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, file));
    if (!store->Prepare()) return Unusable(file, sqlite3_errmsg(db));
    store->_values = std::move(values);
    return store;
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::filesystem::path file)
    : _db(db), _file(std::move(file)) {}

bool SqliteSettingsStore::Prepare() {
    return sqlite3_prepare_v2(
               _db,
               "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2", -1,
               &_upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_delete, nullptr) == SQLITE_OK;
}

SqliteSettingsStore::~SqliteSettingsStore() {
    Flush();
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_close(_db);
}

int SqliteSettingsStore::Exec(const char* sql) {
    return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
}

bool SqliteSettingsStore::Fail(const char* what, int rc) {
    _problem = internal::SaveProblemOf(rc, _db);
    Log::Error(std::string("[SettingsStore::Flush] ") + what + " '" + _file.string() + "': " + sqlite3_errmsg(_db));
    return false;
}

bool SqliteSettingsStore::Flush() {
    if (_dirty.empty()) return true;
    if (const int rc = Exec("BEGIN IMMEDIATE"); rc != SQLITE_OK)
        return Fail("Cannot write the settings file", rc);
    for (const std::string& key : _dirty) {
        auto it = _values.find(key);
        sqlite3_stmt* statement = it == _values.end() ? _delete : _upsert;
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != _values.end()) {
            const Value& value = it->second;
            if (auto i = std::get_if<int>(&value)) sqlite3_bind_int(statement, 2, *i);
            if (auto f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 2, *f);
            if (auto s = std::get_if<std::string>(&value))
                sqlite3_bind_text(statement, 2, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
        }
        if (const int rc = sqlite3_step(statement); rc != SQLITE_DONE) {
            Fail("Cannot write to the settings file", rc);
            sqlite3_reset(statement);
            Exec("ROLLBACK");
            return false;
        }
    }
    if (const int rc = Exec("COMMIT"); rc != SQLITE_OK) {
        Fail("Cannot commit the settings file", rc);
        Exec("ROLLBACK");
        return false;
    }
    _dirty.clear();
    _problem = SaveProblem::None;
    return true;
}

}  // namespace zr
