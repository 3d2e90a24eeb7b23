#include "engine/prefs/SqliteSettingsStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace zr {
namespace {

std::string Reason(int code, sqlite3* db) {
    int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return "it is not a settings database";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return "it is locked by another process";
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

void ReportUnusable(const std::filesystem::path& file, const std::string& reason) {
    Log::Error("[SettingsStore::Open] Cannot use the settings file '" + file.string() + "': " + reason +
               ". Playing on defaults; nothing will be saved.");
}

// Reads the file without writing anything, to learn whether it is a database we may use.
int Probe(const std::filesystem::path& file, int busyTimeoutMs, std::string& reason) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) reason = Reason(rc, db);
    sqlite3_close(db);
    return rc;
}

}  // namespace

std::unique_ptr<SettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& file, int busyTimeoutMs) {
    std::error_code ec;
    std::string reason;
    if (std::filesystem::exists(file, ec)) {
        if (Probe(file, busyTimeoutMs, reason) != SQLITE_OK) {
            ReportUnusable(file, reason);
            return std::make_unique<MemorySettingsStore>();
        }
    } else if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        ReportUnusable(file, Reason(rc, db));
        sqlite3_close(db);
        return std::make_unique<MemorySettingsStore>();
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
        "BEGIN IMMEDIATE; COMMIT;";
    rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        ReportUnusable(file, Reason(rc, db));
        sqlite3_close(db);
        return std::make_unique<MemorySettingsStore>();
    }
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, file));
    if (!store->LoadAll()) return std::make_unique<MemorySettingsStore>();
    return store;
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::filesystem::path file) : _db(db), _file(std::move(file)) {
    sqlite3_prepare_v2(_db, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                       -1, &_upsert, nullptr);
    sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_delete, nullptr);
}

SqliteSettingsStore::~SqliteSettingsStore() {
    Flush();
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_close(_db);
}

bool SqliteSettingsStore::LoadAll() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT key, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
        ReportUnusable(_file, sqlite3_errmsg(_db));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: _values.insert_or_assign(key, sqlite3_column_int(select, 1)); break;
            case SQLITE_FLOAT:
                _values.insert_or_assign(key, static_cast<float>(sqlite3_column_double(select, 1)));
                break;
            case SQLITE_TEXT:
                _values.insert_or_assign(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                                          static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
                break;
            default: break;
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        ReportUnusable(_file, Reason(rc, _db));
        _values.clear();
        return false;
    }
    return true;
}

bool SqliteSettingsStore::Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void SqliteSettingsStore::Fail(const char* what) {
    Log::Error(std::string("[SettingsStore::Flush] ") + what + " '" + _file.string() + "': " + sqlite3_errmsg(_db));
}

bool SqliteSettingsStore::Flush() {
    if (_dirty.empty()) return true;
    if (!Exec("BEGIN IMMEDIATE")) {
        Fail("Cannot write the settings file");
        return false;
    }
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
        if (sqlite3_step(statement) != SQLITE_DONE) {
            Fail("Cannot write to the settings file");
            sqlite3_reset(statement);
            Exec("ROLLBACK");
            return false;
        }
    }
    if (!Exec("COMMIT")) {
        Fail("Cannot commit the settings file");
        Exec("ROLLBACK");
        return false;
    }
    _dirty.clear();
    return true;
}

}  // namespace zr
