// Looking at a settings file before anything writes to it: whether it is a sound SQLite database
// holding our table and nothing else, and what the table holds. It only ever reads, so a file
// that turns out to be damaged or someone else's is left exactly as it was.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/prefs/SettingsStore.h"

struct sqlite3;

namespace zr::internal {

using SettingsValue = std::variant<int, float, std::string>;
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

// Marks a database as a settings file of this game (SQLite's application_id header field).
// Files made before it was set carry 0 and are recognised by their table alone.
constexpr int kSettingsApplicationId = 0x5A525046;

// Why SQLite could not use a database (its result code), in words for the log.
std::string SettingsFileProblem(int sqliteCode, sqlite3* db);
// Whether a failed write ran out of space or was refused as read-only, from SQLite's result code
// and the system's error number behind it (a file-size limit counts as out of space).
SaveProblem SaveProblemOf(int sqliteCode, sqlite3* db);

// Whether the folder of `file` (or, when it is still to be made, the nearest one that exists)
// refuses to be written: a read-only mount, no permission.
bool IsFolderReadOnly(const std::filesystem::path& file);

// Reads `file` (which must exist and not be empty) read-only. True with `values` filled when it
// is an empty database or one of ours (`hasTable`: our table is in it); false with `reason` set
// otherwise. Rows that cannot be values (a NULL or non-text key, a NULL or binary value, a number
// out of range) are skipped with a warning naming the key and what it held.
bool ReadSettingsFile(const std::filesystem::path& file, int busyTimeoutMs, SettingsValues& values,
                      bool& hasTable, std::string& reason);

// A stored value as the log shows it: "the whole number 9", "the text '9'"; long texts are cut.
std::string DescribeSettingsValue(const SettingsValue& value);

}  // namespace zr::internal
