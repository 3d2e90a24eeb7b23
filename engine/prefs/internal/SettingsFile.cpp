/*
 * Turns a settings file into a map of typed values, or into a sentence saying why it cannot be
 * used. ReadSettingsFile tests the raw header bytes first, picks how to open the database, and
 * passes the connection to a FileReader, whose checks stop at the first failure. The outcome
 * travels back through the caller's values, hasTable and reason, which the reader fills by
 * reference. SettingsFileProblem words an SQLite error for the log and leans on SaveProblemOf,
 * which sorts the same code into a kind of save failure.
 */
#include "engine/prefs/internal/SettingsFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace zr::internal {
namespace {

constexpr std::size_t kShownTextBytes = 60;

// Outside text on one short log line.
std::string Shown(std::string_view text) {
    // The cut is in bytes; substr accepts a text shorter than the limit and returns the whole of
    // it.
    std::string shown(text.substr(0, kShownTextBytes));
    for (char& c : shown) {
        // Without the cast, where char is signed, the bytes of a non-ASCII UTF-8 character would
        // be negative, fall below 0x20 and turn into question marks.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    // The count is that of the whole text: 75 bytes show as the first 60 followed by "... (75
    // bytes)".
    if (text.size() > kShownTextBytes) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

// An SQL NULL comes back as an empty string, so a caller that must tell the two apart checks the
// column type first.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    // The length is asked for after the text, so it counts the UTF-8 form just produced; passing
    // it on keeps any zero bytes inside the value.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Owns one prepared statement for the length of a scope. A failed prepare is remembered and comes
// out of the first Step, so callers have one place to check for errors.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _rc(sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr)) {}
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_ROW, SQLITE_DONE or the error that stopped the statement (a failed prepare too).
    int Step() { return _rc == SQLITE_OK ? sqlite3_step(_statement) : _rc; }
    // Null when the prepare failed; columns may be read after Step has returned SQLITE_ROW.
    sqlite3_stmt* get() const { return _statement; }

private:
    // Must stay declared before _rc: members are initialised in this order, and the prepare that
    // sets _rc writes this pointer. Swapped, the nullptr here would overwrite the prepared handle.
    sqlite3_stmt* _statement = nullptr;
    int _rc;
};

// One read-only look at a file, in the order that rejects a foreign file before reading it all.
class FileReader {
public:
    // Borrows the connection and the reason string; both must outlive the reader.
    FileReader(sqlite3* db, const std::filesystem::path& file, std::string& reason)
        : _db(db), _file(file.string()), _reason(reason) {}

    // The integrity check walks the whole database, so it waits until the two cheap checks have
    // passed, and rows are read last, from a database that passed all three. Without our table the
    // result is still true, with values untouched.
    bool Read(SettingsValues& values, bool& hasTable) {
        return CheckApplicationId() && CheckSchema(hasTable) && CheckIntegrity() &&
               (!hasTable || ReadRows(values));
    }

private:
    // Call it right after the failing step, because the wording may come from the connection's
    // latest error message.
    bool Fail(int rc) {
        _reason = SettingsFileProblem(rc, _db);
        return false;
    }
    bool Foreign(const std::string& why) {
        _reason = "it is not a settings file of this game (" + why + ")";
        return false;
    }

    // Opening a database does not yet read its contents, so a lock or unreadable content can first
    // surface here as the error of this step.
    bool CheckApplicationId() {
        Statement pragma(_db, "PRAGMA application_id");
        int rc = pragma.Step();
        if (rc != SQLITE_ROW) return Fail(rc);
        int id = sqlite3_column_int(pragma.get(), 0);
        // An id of 0 passes, which leaves the decision to CheckSchema.
        if (id != 0 && id != kSettingsApplicationId) return Foreign("it is marked as another program's");
        return true;
    }

    // Our table and its indexes, nothing else; SQLite's own objects do not count.
    bool CheckSchema(bool& hasTable) {
        // Reset here because ReadSettingsFile may run a second attempt with the same variable.
        hasTable = false;
        Statement schema(_db, "SELECT type, name, tbl_name FROM sqlite_master");
        int rc;
        while ((rc = schema.Step()) == SQLITE_ROW) {
            std::string type = ColumnText(schema.get(), 0);
            std::string name = ColumnText(schema.get(), 1);
            std::string table = ColumnText(schema.get(), 2);
            // An example is sqlite_autoindex_prefs_1, the index SQLite makes by itself for a key
            // constraint. The comparison ignores case, as SQLite does for names.
            if (sqlite3_strnicmp(name.c_str(), "sqlite_", 7) == 0) continue;
            bool ourTable = type == "table" && sqlite3_stricmp(name.c_str(), "prefs") == 0;
            // An index is judged by the table it belongs to, so its own name is free. A view or a
            // trigger matches neither test, even a trigger on prefs, and makes the file foreign.
            bool ourIndex = type == "index" && sqlite3_stricmp(table.c_str(), "prefs") == 0;
            if (!ourTable && !ourIndex) return Foreign("it holds the " + type + " '" + Shown(name) + "'");
            hasTable = hasTable || ourTable;
        }
        // The loop also ends on an error; without this test a listing that broke off halfway would
        // pass for a complete schema.
        if (rc != SQLITE_DONE) return Fail(rc);
        return !hasTable || CheckColumns();
    }

    // Accepts exactly two columns, key first and value second; a third column or the reverse order
    // makes the file foreign.
    bool CheckColumns() {
        Statement info(_db, "PRAGMA table_info(prefs)");
        std::vector<std::string> columns;
        int rc;
        while ((rc = info.Step()) == SQLITE_ROW) columns.push_back(ColumnText(info.get(), 1));
        if (rc != SQLITE_DONE) return Fail(rc);
        bool ours = columns.size() == 2 && sqlite3_stricmp(columns[0].c_str(), "key") == 0 &&
                    sqlite3_stricmp(columns[1].c_str(), "value") == 0;
        if (ours) return true;
        std::string list;
        for (const auto& column : columns) list += (list.empty() ? "" : ", ") + Shown(column);
        return Foreign("its prefs table has the columns " + list);
    }

    // SQLite answers with the single row "ok" or with rows describing problems, of which the first
    // goes into the reason.
    bool CheckIntegrity() {
        Statement check(_db, "PRAGMA integrity_check");
        int rc = check.Step();
        if (rc != SQLITE_ROW) return Fail(rc);
        std::string verdict = ColumnText(check.get(), 0);
        if (verdict == "ok") return true;
        _reason = "it is damaged (" + Shown(verdict) + ")";
        return false;
    }

    bool ReadRows(SettingsValues& values) {
        Statement select(_db, "SELECT key, value FROM prefs");
        int rc;
        while ((rc = select.Step()) == SQLITE_ROW) ReadRow(select.get(), values);
        if (rc != SQLITE_DONE) {
            // Rows read before the error are dropped, so a failed read does not hand back part of
            // a profile.
            values.clear();
            return Fail(rc);
        }
        return true;
    }

    void ReadRow(sqlite3_stmt* row, SettingsValues& values) {
        // SQLite types belong to the single value, not the column, so both cells are tested in
        // each row. The type is asked before ColumnText, since a conversion can make a later
        // answer meaningless.
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            const char* key = sqlite3_column_type(row, 0) == SQLITE_NULL ? "NULL" : "not text";
            Log::Warning("[SettingsStore::Open] Skipped a row of '" + _file + "' whose key is " + key);
            return;
        }
        std::string key = ColumnText(row, 0);
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(row, 1);
                // 2147483647 is kept; 2147483648 is skipped, where a plain cast would not preserve
                // it.
                if (number < INT_MIN || number > INT_MAX)
                    return Skip(
                        key, "the whole number " + std::to_string(number) + ", beyond what a setting holds");
                // If a key turns up in several rows, the last usable one read wins, even when its
                // type differs.
                values.insert_or_assign(key, static_cast<int>(number));
                return;
            }
            case SQLITE_FLOAT: {
                double number = sqlite3_column_double(row, 1);
                // A double such as 1e39 is finite but above the float limit of about 3.4e38, and
                // converting it would be undefined behaviour.
                if (!std::isfinite(number) || std::fabs(number) > FLT_MAX)
                    return Skip(key, "the number " + Number(number) + ", beyond what a setting holds");
                values.insert_or_assign(key, static_cast<float>(number));
                return;
            }
            case SQLITE_TEXT:
                values.insert_or_assign(key, ColumnText(row, 1));
                return;
            case SQLITE_NULL:
                return Skip(key, "NULL");
            // What remains of SQLite's five types is the blob, described by its size alone.
            default:
                return Skip(key, std::to_string(sqlite3_column_bytes(row, 1)) + " bytes of binary data");
        }
    }

    static std::string Number(double number) {
        // The longest finite result, such as -1.23456789e+308, takes 16 characters plus the
        // terminator.
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", number);
        return text;
    }

    void Skip(const std::string& key, const std::string& held) {
        Log::Warning("[SettingsStore::Open] Skipped '" + Shown(key) + "' in '" + _file + "': it holds " +
                     held + "; its default is used");
    }

    sqlite3* _db;
    std::string _file;
    std::string& _reason;
};

// The bytes 0x10 0x00 give 0x10 << 8 | 0x00 = 4096. More than four bytes would push the first ones
// out of the 32-bit result.
std::uint32_t BigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

// SQLite reads a short or cut file as if the missing bytes were zeros, which can pass every check
// it makes and turn into made-up rows; a sound file is whole pages, at least as many as its header
// counts. (SQLite also takes some odd short files for empty databases.)
bool CheckHeader(const std::filesystem::path& file, std::string& reason) {
    // The explicit length keeps the closing zero byte, which is part of the signature; built from
    // the literal alone, the view would stop before it.
    static constexpr std::string_view kMagic("SQLite format 3\0", 16);
    unsigned char header[100] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // A read that gets fewer than 100 bytes sets the stream's fail state, so a file shorter than
    // the header is refused here too.
    if (!in || std::string_view(reinterpret_cast<const char*>(header), kMagic.size()) != kMagic) {
        reason = SettingsFileProblem(SQLITE_NOTADB, nullptr);
        return false;
    }
    std::uint32_t pageSize = BigEndian(header + 16, 2);
    // 65536 does not fit in the two-byte field, so the format stores it as 1.
    if (pageSize == 1) pageSize = 65536;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The page count is only kept up to date by writers that also set "version valid for"; while
    // a write-ahead log is beside the file, a checkpoint cut off by a crash may have written the
    // new count before the pages, which the log still holds.
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code noLog;
    // A missing log sets noLog, which counts below the same as an empty one.
    const std::uintmax_t logSize = std::filesystem::file_size(log, noLog);
    const bool countIsValid =
        BigEndian(header + 24, 4) == BigEndian(header + 92, 4) && (noLog || logSize == 0);
    // Widened before multiplying: 1048576 pages of 4096 bytes are 4 GiB, which would wrap to 0 in
    // 32 bits. A count that cannot be relied on becomes 0, so the size comparison cannot fail on
    // it.
    const std::uintmax_t counted = countIsValid ? std::uintmax_t(BigEndian(header + 28, 4)) * pageSize : 0;
    // The range tests come first, so a page size of 0 never reaches the modulo. A power of two
    // shares no bit with the number below it. With 4096-byte pages and a count of 3, a file of
    // 8192 bytes is whole pages but less than 12288, and is refused.
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 || ec ||
        size % pageSize != 0 || size < counted) {
        reason = "it is cut short or damaged (" + std::to_string(size) + " bytes)";
        return false;
    }
    return true;
}

// A path as the path of a "file:" URI: the characters that would end it or start an escape are
// written as escapes.
std::string UriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            // Room for the percent sign, two hex digits and the terminator: '?' becomes %3F.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// ReadSettingsFile compares the reason with this text to decide on a second attempt, so both
// places must use the constant.
constexpr const char* kOutOfSpace = "the device is out of space";

std::string SettingsFileProblem(int sqliteCode, sqlite3* db) {
    // The low byte is the primary code; extended codes add detail above it. 778, a failed write,
    // gives 10, the general I/O error.
    int primary = sqliteCode & 0xff;
    if (primary == SQLITE_NOTADB) return "it is not a settings database";
    if (primary == SQLITE_CORRUPT) return "it is damaged (" + std::string(sqlite3_errstr(sqliteCode)) + ")";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return "it is locked by another process";
    switch (SaveProblemOf(sqliteCode, db)) {
        case SaveProblem::OutOfSpace:
            return kOutOfSpace;
        case SaveProblem::ReadOnly:
            return "it is read-only";
        case SaveProblem::None:
        case SaveProblem::Other:
            break;
    }
    // The connection's message is more specific than the generic text for the code, but needs a
    // handle; CheckHeader passes none.
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(sqliteCode);
}

SaveProblem SaveProblemOf(int sqliteCode, sqlite3* db) {
    const int primary = sqliteCode & 0xff;
    if (primary == SQLITE_OK) return SaveProblem::None;
    if (primary == SQLITE_FULL) return SaveProblem::OutOfSpace;
    if (primary == SQLITE_READONLY) return SaveProblem::ReadOnly;
    // SQLite's own code had no clear answer, so the system error behind it decides: a file that
    // could not be opened with EACCES counts as read-only. Without a connection the result is
    // Other.
    switch (db ? sqlite3_system_errno(db) : 0) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return SaveProblem::OutOfSpace;
        case EROFS:
        case EACCES:
        case EPERM:
            return SaveProblem::ReadOnly;
        default:
            return SaveProblem::Other;
    }
}

bool IsFolderReadOnly(const std::filesystem::path& file) {
    // A folder still to be made is made in the nearest one that exists.
    std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    // Made absolute above, because a bare file name has an empty parent path. The climb ends at
    // the root, which is its own parent.
    std::error_code ec;
    while (!std::filesystem::exists(folder, ec) && folder.has_parent_path() && folder != folder.parent_path())
        folder = folder.parent_path();
    if (::access(folder.c_str(), W_OK) == 0) return false;
    // Other errors, such as a folder that does not exist, do not count as read-only. errno must be
    // read before another call can change it.
    return errno == EROFS || errno == EACCES || errno == EPERM;
}

namespace {

bool ReadSettingsDatabase(const std::string& name, const std::filesystem::path& file, int busyTimeoutMs,
                          SettingsValues& values, bool& hasTable, std::string& reason) {
    sqlite3* db = nullptr;
    // With the URI flag a name beginning with "file:" is parsed for options such as immutable,
    // while a plain path is taken literally.
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    bool ok = false;
    if (rc != SQLITE_OK) {
        reason = SettingsFileProblem(rc, db);
    } else {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        ok = FileReader(db, file, reason).Read(values, hasTable);
    }
    // Runs after a failed open too, since SQLite usually hands out a handle even then. The reason
    // is already copied, and the reader's statements are finalised, which sqlite3_close needs in
    // order to succeed.
    sqlite3_close(db);
    return ok;
}

}  // namespace

bool ReadSettingsFile(const std::filesystem::path& file, int busyTimeoutMs, SettingsValues& values,
                      bool& hasTable, std::string& reason) {
    if (!CheckHeader(file, reason)) return false;
    // A write-ahead-log database needs its shared-memory file beside it, even to be read; where
    // that file cannot be made (a folder that cannot be written, a full device) a cleanly closed
    // profile (no log left, or an empty one a failed open left behind) is read as it stands.
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code ec;
    const bool closedCleanly = !std::filesystem::exists(log, ec) || std::filesystem::file_size(log, ec) == 0;
    // immutable=1 promises SQLite that the file will not change, so it goes without locks and
    // shared memory. Log content would be left out, hence the closedCleanly condition on both
    // uses.
    const std::string asItStands = "file:" + UriPath(file.string()) + "?immutable=1";
    if (closedCleanly && IsFolderReadOnly(file))
        return ReadSettingsDatabase(asItStands, file, busyTimeoutMs, values, hasTable, reason);
    if (ReadSettingsDatabase(file.string(), file, busyTimeoutMs, values, hasTable, reason)) return true;
    // Only lack of space earns the second attempt; a damaged, foreign or locked file keeps its
    // first verdict.
    if (!closedCleanly || reason != kOutOfSpace) return false;
    values.clear();
    return ReadSettingsDatabase(asItStands, file, busyTimeoutMs, values, hasTable, reason);
}

std::string DescribeSettingsValue(const SettingsValue& value) {
    if (auto i = std::get_if<int>(&value)) return "the whole number " + std::to_string(*i);
    if (auto f = std::get_if<float>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(*f));
        std::string shown = text;
        // The letters leave 1e+10, inf and nan without a suffix.
        if (shown.find_first_of(".ein") == std::string::npos) shown += ".0";  // 9.0, not 9
        return "the number " + shown;
    }
    return "the text '" + Shown(std::get<std::string>(value)) + "'";
}

}  // namespace zr::internal
