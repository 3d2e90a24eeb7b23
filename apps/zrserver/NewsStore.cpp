/*
 * Keeps the news rows in SQLite over two kinds of connection. Add, Remove, List and PictureInUse
 * share one read-write connection under _mutex, while Find borrows a read-only one from a pool and
 * gives it back. Open sets up the table before it returns the store, so a reader can prepare its
 * query at once. Dates are compared as text, which works only in the fixed-width form that
 * NormalizeDate and DateText produce; Add stores the dates it is given.
 */
#include "apps/zrserver/NewsStore.h"

#include <sqlite3.h>

#include <cstdio>

#include "apps/zrserver/IntegerText.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace zr::server {
namespace {

constexpr int kSchemaVersion = 1;

// Runs at every open, hence IF NOT EXISTS; for the same reason an edited column here does not
// reach a table that already exists. AUTOINCREMENT keeps the id of a deleted row from being given
// out again.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS news (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  game        INTEGER NOT NULL CHECK (game BETWEEN 0 AND 65535),
  store       INTEGER CHECK (store BETWEEN 0 AND 255),
  lang        INTEGER NOT NULL CHECK (lang BETWEEN 0 AND 255),
  type        INTEGER NOT NULL DEFAULT 1 CHECK (type BETWEEN 0 AND 255),
  priority    INTEGER NOT NULL DEFAULT 0,
  title       TEXT NOT NULL,
  note        TEXT NOT NULL,
  button_name TEXT NOT NULL DEFAULT '',
  button_link TEXT NOT NULL DEFAULT '',
  picture     TEXT,
  start_at    TEXT,
  end_at      TEXT
);
CREATE INDEX IF NOT EXISTS news_by_game_lang ON news (game, lang);
)sql";

// ReadRecord reads these by position, 0 to 12, so the order here and the indexes there must change
// together.
constexpr const char* kColumns =
    "id, game, store, lang, type, priority, title, note, button_name, button_link, picture, start_at, end_at";

// Statements are finalised however the function leaves.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    // Finalising null does nothing, so a statement whose prepare failed needs no special case.
    ~Statement() { sqlite3_finalize(stmt); }
};

// Keeps NULL (none) apart from an empty string. The text is copied because SQLite's pointer is
// valid only until the statement is stepped, reset or finalised.
std::optional<std::string> TextColumn(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
}

NewsRecord ReadRecord(sqlite3_stmt* stmt) {
    NewsRecord r;
    r.id = sqlite3_column_int(stmt, 0);
    r.game = sqlite3_column_int(stmt, 1);
    // sqlite3_column_int returns 0 for NULL, so without the type test "every store" would turn
    // into store 0.
    if (sqlite3_column_type(stmt, 2) != SQLITE_NULL) r.store = sqlite3_column_int(stmt, 2);
    r.lang = sqlite3_column_int(stmt, 3);
    r.type = sqlite3_column_int(stmt, 4);
    r.priority = sqlite3_column_int(stmt, 5);
    r.title = TextColumn(stmt, 6).value_or("");
    r.note = TextColumn(stmt, 7).value_or("");
    r.buttonName = TextColumn(stmt, 8).value_or("");
    r.buttonLink = TextColumn(stmt, 9).value_or("");
    r.picture = TextColumn(stmt, 10);
    r.start = TextColumn(stmt, 11);
    r.end = TextColumn(stmt, 12);
    return r;
}

void BindOptionalInt(sqlite3_stmt* stmt, int index, const std::optional<int>& value) {
    if (value)
        sqlite3_bind_int(stmt, index, *value);
    else
        sqlite3_bind_null(stmt, index);
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text now, so a temporary such as the DateText result
    // in Find may be gone before the statement runs.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void BindOptionalText(sqlite3_stmt* stmt, int index, const std::optional<std::string>& text) {
    if (text)
        BindText(stmt, index, *text);
    else
        sqlite3_bind_null(stmt, index);
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    // sqlite3_exec allocates the message, so it is freed once copied; freeing null is allowed.
    sqlite3_free(message);
    return false;
}

int UserVersion(sqlite3* db) {
    Statement s;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s.stmt, nullptr) != SQLITE_OK) return -1;
    return sqlite3_step(s.stmt) == SQLITE_ROW ? sqlite3_column_int(s.stmt, 0) : -1;
}

// Every row `stmt` (bound) yields; false on a database error (logged).
bool ReadAll(sqlite3* db, sqlite3_stmt* stmt, std::vector<NewsRecord>& out) {
    out.clear();
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) out.push_back(ReadRecord(stmt));
    if (rc == SQLITE_DONE) return true;
    Log::Error(Format("[NewsStore::Select] {0}", sqlite3_errmsg(db)));
    // Rows read before the failure are dropped, so a caller cannot take a cut-off list for a
    // complete one.
    out.clear();
    return false;
}

// An unset member is bound as NULL, which makes its "IS NULL" test true and switches that filter
// off. A row without a store also matches a query for any one store. ?5 is the current time as
// text: an item that ends at 2025-03-02 00:00:00 is still found at 23:59:59 the day before, and no
// longer at midnight.
const std::string& FindSql() {
    static const std::string sql = Format(
        "SELECT {0} FROM news WHERE lang = ?1"
        " AND (?2 IS NULL OR game = ?2)"
        " AND (store IS NULL OR ?3 IS NULL OR store = ?3)"
        " AND (?4 IS NULL OR type = ?4)"
        " AND (start_at IS NULL OR start_at <= ?5)"
        " AND (end_at IS NULL OR end_at > ?5)"
        " ORDER BY priority DESC, id DESC LIMIT 100",
        kColumns);
    return sql;
}

// Digits of `text` at [pos, pos + count) in [min, max].
std::optional<int> Field(std::string_view text, std::size_t pos, std::size_t count, int min, int max) {
    if (pos + count > text.size()) return std::nullopt;
    auto digits = text.substr(pos, count);
    // ParseInteger accepts a minus sign, so "-0" would otherwise pass as minute 0.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    auto value = ParseInteger(digits, min, max);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

}  // namespace

std::unique_ptr<NewsStore> NewsStore::Open(const std::filesystem::path& file, std::string& error) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = Format("cannot open {0}: {1}", file.string(), db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite can hand back a connection even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return nullptr;
    }
    // From here the store owns the connection, so the early return below closes it through the
    // destructor.
    std::unique_ptr<NewsStore> store(new NewsStore(db, file));
    // Wait up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db, 2000);
    if (!store->CreateSchema(error)) {
        error = Format("{0} is not a news database: {1}", file.string(), error);
        return nullptr;
    }
    return store;
}

// A read-only connection with the news query prepared once.
struct NewsStore::Reader {
    sqlite3* db = nullptr;
    sqlite3_stmt* find = nullptr;
    // The statement goes first, because sqlite3_close refuses a connection that still has one.
    // Both calls accept null, so a reader that was only partly set up in TakeReader is released
    // here too.
    ~Reader() {
        sqlite3_finalize(find);
        sqlite3_close(db);
    }
};

NewsStore::NewsStore(sqlite3* db, std::filesystem::path file) : _db(db), _file(std::move(file)) {}

// Closes the idle readers only, so every Find must have returned before the store is destroyed.
NewsStore::~NewsStore() {
    _idleReaders.clear();
    sqlite3_close(_db);
}

// Reuses an idle reader or opens a new one, so the pool grows to the largest number of Find calls
// that ran at once and does not shrink until the store goes.
std::unique_ptr<NewsStore::Reader> NewsStore::TakeReader() {
    {
        // Held for the list alone; opening a connection below happens outside the lock and does
        // not delay other requests.
        std::lock_guard lock(_readersMutex);
        if (!_idleReaders.empty()) {
            auto reader = std::move(_idleReaders.back());
            _idleReaders.pop_back();
            return reader;
        }
    }
    auto reader = std::make_unique<Reader>();
    // NOMUTEX turns off SQLite's own locking for the connection, which needs a reader to be used
    // by one thread at a time; taking it out of the list ensures that.
    int rc = sqlite3_open_v2(_file.string().c_str(), &reader->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(reader->db, 2000);
        rc = sqlite3_prepare_v2(reader->db, FindSql().c_str(), -1, &reader->find, nullptr);
    }
    if (rc != SQLITE_OK) {
        Log::Error(
            Format("[NewsStore::Find] {0}", reader->db ? sqlite3_errmsg(reader->db) : "out of memory"));
        return nullptr;
    }
    return reader;
}

void NewsStore::GiveBack(std::unique_ptr<Reader> reader) {
    // A statement that was stepped must be reset before it accepts new bindings. The old values
    // survive the reset, which is why Find sets all five parameters every time.
    sqlite3_reset(reader->find);
    std::lock_guard lock(_readersMutex);
    _idleReaders.push_back(std::move(reader));
}

bool NewsStore::CreateSchema(std::string& error) {
    // WAL lets the administration commands write while the server reads.
    if (!Exec(_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error)) return false;
    // A new file reads 0 and is accepted. The check comes before the table is touched, so a newer
    // schema is left as it is.
    int version = UserVersion(_db);
    if (version > kSchemaVersion) {
        error = Format("schema version {0} is newer than this server's {1}", version, kSchemaVersion);
        return false;
    }
    // IMMEDIATE takes the write lock at the start, and the transaction makes the table and its
    // version number appear together or not at all.
    if (!Exec(_db, "BEGIN IMMEDIATE", error)) return false;
    if (!Exec(_db, kSchema, error) || !Exec(_db, "PRAGMA user_version = 1", error)) {
        // The rollback reports into its own string, so `error` keeps the first cause.
        std::string ignored;
        Exec(_db, "ROLLBACK", ignored);
        return false;
    }
    return Exec(_db, "COMMIT", error);
}

// `bind` is called with _mutex held, so it must not call a store method that locks it again.
bool NewsStore::Select(const char* sql, const std::function<void(sqlite3_stmt*)>& bind,
                       std::vector<NewsRecord>& out) {
    std::lock_guard lock(_mutex);
    out.clear();
    Statement s;
    if (sqlite3_prepare_v2(_db, sql, -1, &s.stmt, nullptr) != SQLITE_OK) {
        Log::Error(Format("[NewsStore::Select] {0}", sqlite3_errmsg(_db)));
        return false;
    }
    bind(s.stmt);
    return ReadAll(_db, s.stmt, out);
}

// When no reader can be had, `out` is left untouched; when reading fails, ReadAll empties it. The
// reader returns to the pool in either outcome of the read.
bool NewsStore::Find(const NewsQuery& query, const DateTime& nowUtc, std::vector<NewsRecord>& out) {
    auto reader = TakeReader();
    if (!reader) return false;
    sqlite3_stmt* stmt = reader->find;
    sqlite3_bind_int(stmt, 1, query.lang);
    BindOptionalInt(stmt, 2, query.game);
    BindOptionalInt(stmt, 3, query.store);
    BindOptionalInt(stmt, 4, query.type);
    BindText(stmt, 5, DateText(nowUtc));
    bool ok = ReadAll(reader->db, stmt, out);
    GiveBack(std::move(reader));
    return ok;
}

bool NewsStore::List(std::vector<NewsRecord>& out) {
    static const std::string sql = Format("SELECT {0} FROM news ORDER BY id", kColumns);
    return Select(
        sql.c_str(), [](sqlite3_stmt*) {}, out);
}

// The id is known only after the insert, so the row is inserted in a transaction, its id checked,
// and then committed or rolled back.
std::optional<int> NewsStore::Add(const NewsRecord& r, std::string& error) {
    std::lock_guard lock(_mutex);
    if (!Exec(_db, "BEGIN IMMEDIATE", error)) return std::nullopt;
    // Takes the message by value: sqlite3_errmsg points at text the ROLLBACK may overwrite, so it
    // has to be copied first.
    auto rollback = [&](std::string message) -> std::optional<int> {
        std::string ignored;
        Exec(_db, "ROLLBACK", ignored);
        error = std::move(message);
        return std::nullopt;
    };
    Statement s;
    const char* sql =
        "INSERT INTO news (game, store, lang, type, priority, title, note, button_name, button_link,"
        " picture, start_at, end_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)";
    if (sqlite3_prepare_v2(_db, sql, -1, &s.stmt, nullptr) != SQLITE_OK) return rollback(sqlite3_errmsg(_db));
    sqlite3_bind_int(s.stmt, 1, r.game);
    BindOptionalInt(s.stmt, 2, r.store);
    sqlite3_bind_int(s.stmt, 3, r.lang);
    sqlite3_bind_int(s.stmt, 4, r.type);
    sqlite3_bind_int(s.stmt, 5, r.priority);
    BindText(s.stmt, 6, r.title);
    BindText(s.stmt, 7, r.note);
    BindText(s.stmt, 8, r.buttonName);
    BindText(s.stmt, 9, r.buttonLink);
    BindOptionalText(s.stmt, 10, r.picture);
    BindOptionalText(s.stmt, 11, r.start);
    BindOptionalText(s.stmt, 12, r.end);
    if (sqlite3_step(s.stmt) != SQLITE_DONE) return rollback(sqlite3_errmsg(_db));
    // This is the connection's latest insert, and _mutex keeps another Add from slipping in
    // between. After id 32767 the next insert gets 32768 and is undone.
    auto id = sqlite3_last_insert_rowid(_db);
    // Ids are never reused, so the 16-bit space can run out; refuse rather than wrap.
    if (id > kMaxId) return rollback(Format("news ids are used up (the last one is {0})", kMaxId));
    if (!Exec(_db, "COMMIT", error)) return rollback(error);
    return static_cast<int>(id);
}

bool NewsStore::Remove(int id, std::optional<std::string>& removedPicture) {
    std::lock_guard lock(_mutex);
    Statement s;
    // RETURNING gives the picture's name from the deleted row itself, so no separate SELECT is
    // needed beforehand.
    const char* sql = "DELETE FROM news WHERE id = ?1 RETURNING picture";
    if (sqlite3_prepare_v2(_db, sql, -1, &s.stmt, nullptr) != SQLITE_OK) {
        Log::Error(Format("[NewsStore::Remove] {0}", sqlite3_errmsg(_db)));
        return false;
    }
    sqlite3_bind_int(s.stmt, 1, id);
    // No row means the id was not found or the step failed; both give false.
    if (sqlite3_step(s.stmt) != SQLITE_ROW) return false;
    removedPicture = TextColumn(s.stmt, 0);
    // Runs the statement to its end, where the delete is committed. The id is the primary key, so
    // no second row can come.
    return sqlite3_step(s.stmt) == SQLITE_DONE;
}

bool NewsStore::PictureInUse(std::string_view picture) {
    std::lock_guard lock(_mutex);
    Statement s;
    if (sqlite3_prepare_v2(_db, "SELECT 1 FROM news WHERE picture = ?1 LIMIT 1", -1, &s.stmt, nullptr) !=
        SQLITE_OK) {
        return true;  // when unsure, keep the file
    }
    BindText(s.stmt, 1, picture);
    // Compared with DONE and not with ROW, so a failed step also counts as in use.
    return sqlite3_step(s.stmt) != SQLITE_DONE;
}

// The three lengths are a date, a date with minutes and a date with seconds; checking them first
// also keeps the fixed indexes below inside the text. "2025-03-01T18:30" has 16 characters and
// becomes "2025-03-01 18:30:00".
std::optional<std::string> NewsStore::NormalizeDate(std::string_view text) {
    if (text.size() != 10 && text.size() != 16 && text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    auto year = Field(text, 0, 4, 1970, 9999);
    auto month = Field(text, 5, 2, 1, 12);
    auto day = Field(text, 8, 2, 1, 31);
    // Parts that are left out count as 0, while a part that is present but wrong becomes none and
    // fails the joint check below.
    std::optional<int> hour = 0, minute = 0, second = 0;
    if (text.size() >= 16) {
        if (text[10] != ' ' && text[10] != 'T') return std::nullopt;
        if (text[13] != ':') return std::nullopt;
        hour = Field(text, 11, 2, 0, 23);
        minute = Field(text, 14, 2, 0, 59);
    }
    if (text.size() == 19) {
        if (text[16] != ':') return std::nullopt;
        second = Field(text, 17, 2, 0, 59);
    }
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The calendar rolls 31 February over into March; such a date was a typo.
    DateTime moment = DateTime::From(*year, *month, *day, *hour, *minute, *second);
    // The year needs no test: December has 31 days, so a day of at most 31 cannot roll into the
    // next year.
    if (moment.Month() != *month || moment.Day() != *day) return std::nullopt;
    return DateText(moment);
}

// Zero padding makes text order equal time order: "09:00:00" sorts before "18:30:00", while
// "9:00:00" would sort after it.
std::string NewsStore::DateText(const DateTime& utc) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", utc.Year(), utc.Month(), utc.Day(),
                  utc.Hour(), utc.Minute(), utc.Second());
    return text;
}

}  // namespace zr::server
