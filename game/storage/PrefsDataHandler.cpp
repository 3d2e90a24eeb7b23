/*
 * Passes each call on to Prefs and uses the depth counter to decide who flushes: a save at depth
 * zero flushes itself, one inside SaveTogether leaves it to the outermost call.
 */
#include "game/storage/PrefsDataHandler.h"

#include "engine/prefs/Prefs.h"

namespace zr {

void PrefsDataHandler::SaveValue(std::string_view key, const StoredValue& value) {
    if (auto i = std::get_if<int>(&value)) Prefs::SetInt(key, *i);
    else if (auto f = std::get_if<float>(&value)) Prefs::SetFloat(key, *f);
    else if (auto s = std::get_if<std::string>(&value)) Prefs::SetString(key, *s);
    if (_heldFlushes == 0) Prefs::Save();
}

bool PrefsDataHandler::SaveTogether(const std::function<void()>& saves) {
    ++_heldFlushes;
    saves();
    // With two nested calls the inner one drops the depth from 2 to 1 and returns true with
    // nothing flushed yet; the outer one reaches 0 and returns the flush's result.
    return --_heldFlushes > 0 || Prefs::Save();
}

bool PrefsDataHandler::HasKey(std::string_view key) { return Prefs::HasKey(key); }
int PrefsDataHandler::GetInt(std::string_view key, int defaultValue) { return Prefs::GetInt(key, defaultValue); }
float PrefsDataHandler::GetFloat(std::string_view key) { return Prefs::GetFloat(key); }
std::string PrefsDataHandler::GetString(std::string_view key) { return Prefs::GetString(key); }
void PrefsDataHandler::DeleteKey(std::string_view key) { Prefs::DeleteKey(key); }

}  // namespace zr
