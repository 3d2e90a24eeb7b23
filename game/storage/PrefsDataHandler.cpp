/*
 * Forwards value reads, writes, deletes and the flush to static Prefs calls, and the problem
 * report and mark handling to the object returned by Prefs::Store().
 */
#include "game/storage/PrefsDataHandler.h"

#include "engine/prefs/Prefs.h"

namespace zr {

void PrefsDataHandler::SaveValue(std::string_view key, const StoredValue& value) {
    // get_if gives null unless the variant holds that type, so at most one setter runs. A bool,
    // for example, arrives as monostate, matches no branch and leaves the key untouched.
    if (auto i = std::get_if<int>(&value)) Prefs::SetInt(key, *i);
    else if (auto f = std::get_if<float>(&value)) Prefs::SetFloat(key, *f);
    else if (auto s = std::get_if<std::string>(&value))
        Prefs::SetString(key, *s);
}

bool PrefsDataHandler::HasKey(std::string_view key) { return Prefs::HasKey(key); }
int PrefsDataHandler::GetInt(std::string_view key, int defaultValue) { return Prefs::GetInt(key, defaultValue); }
// Unlike GetInt, this takes no fallback from the caller, so HasKey is the way to tell a missing
// key apart.
float PrefsDataHandler::GetFloat(std::string_view key) { return Prefs::GetFloat(key); }
std::string PrefsDataHandler::GetString(std::string_view key) { return Prefs::GetString(key); }
void PrefsDataHandler::DeleteKey(std::string_view key) { Prefs::DeleteKey(key); }
bool PrefsDataHandler::Flush() {
    return Prefs::Save();
}
SaveProblem PrefsDataHandler::LastProblem() {
    return Prefs::Store().LastProblem();
}
void PrefsDataHandler::Mark() {
    Prefs::Store().Mark();
}
std::vector<std::string> PrefsDataHandler::RevertToMark() {
    return Prefs::Store().RevertToMark();
}
void PrefsDataHandler::ClearMark() {
    Prefs::Store().ClearMark();
}

}  // namespace zr
