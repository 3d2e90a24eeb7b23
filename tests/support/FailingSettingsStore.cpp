/*
 * Copies the keys changed since the last good flush into the flushed values, or fails on demand.
 */
#include "tests/support/FailingSettingsStore.h"

namespace zr::test {

bool FailingSettingsStore::Flush() {
    if (_due.empty()) return true;
    if (failing || failNext > 0) {
        if (failNext > 0) --failNext;
        ++failedFlushes;
        _problem = SaveProblem::OutOfSpace;
        return false;
    }
    for (const std::string& key : _due) {
        auto it = values().find(key);
        // A due key missing from values() was removed, so its flushed copy goes too.
        if (it == values().end())
            _flushed.erase(key);
        else
            _flushed.insert_or_assign(key, it->second);
    }
    _due.clear();
    _problem = SaveProblem::None;
    return true;
}

}  // namespace zr::test
