/*
 * Forwards writes and deletions to the inner store and raises one shared flag, which the next
 * successful flush clears.
 */
#include "apps/zrweb/profile/WrittenThroughStore.h"

namespace zr {

void WrittenThroughStore::SetInt(std::string_view key, int value) {
    _inner->SetInt(key, value);
    _changed = true;
}

void WrittenThroughStore::SetFloat(std::string_view key, float value) {
    _inner->SetFloat(key, value);
    _changed = true;
}

void WrittenThroughStore::SetString(std::string_view key, std::string_view value) {
    _inner->SetString(key, value);
    _changed = true;
}

// Counts as a change even if the key was absent.
void WrittenThroughStore::DeleteKey(std::string_view key) {
    _inner->DeleteKey(key);
    _changed = true;
}

void WrittenThroughStore::DeleteAll() {
    _inner->DeleteAll();
    _changed = true;
}

// A failed flush keeps the flag, so a later successful one still calls `_written`, once for
// however many changes.
bool WrittenThroughStore::Flush() {
    if (!_inner->Flush()) return false;
    if (_changed && _written) _written();
    _changed = false;
    return true;
}

}  // namespace zr
