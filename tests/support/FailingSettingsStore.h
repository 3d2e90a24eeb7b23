// A settings store whose flushes fail while told to, as a full device makes them fail: the
// changes stay due and are written (here: forgotten as written) by the next flush that works.
// `flushed()` is what a reopened profile would hold.
#pragma once

#include <set>
#include <string>

#include "engine/prefs/MemorySettingsStore.h"

namespace zr::test {

class FailingSettingsStore : public MemorySettingsStore {
public:
    // Flushes fail while set (a full device), or only the next `count` of them.
    bool failing = false;
    int failNext = 0;
    int failedFlushes = 0;

    bool Flush() override;
    SaveProblem LastProblem() const override { return _problem; }
    const Values& flushed() const { return _flushed; }

protected:
    void Changed(std::string_view key) override { _due.insert(std::string(key)); }

private:
    std::set<std::string, std::less<>> _due;
    Values _flushed;
    SaveProblem _problem = SaveProblem::None;
};

}  // namespace zr::test
