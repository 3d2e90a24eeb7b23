/*
 * Groups profile writes into single flushes over one storage handler. Outside a group each save
 * flushes at once; inside, the depth counter holds flushes back until the outermost call ends.
 * That call then runs the queued follow-ups, or reverts the handler to its mark, makes the
 * registered holders read again and raises the failure event.
 */
#include "game/storage/DataStorage.h"

#include <set>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/storage/PrefsDataHandler.h"

namespace zr {
namespace {

std::vector<std::function<void()>>& Reloads() {
    static std::vector<std::function<void()>> reloads;
    return reloads;
}

// Counters already reported out of range, so a value read every frame logs once.
std::set<std::string, std::less<>>& Reported() {
    static auto* reported = [] {
        auto* r = new std::set<std::string, std::less<>>();
        StaticState::Register([] { Reported().clear(); });
        return r;
    }();
    return *reported;
}

}  // namespace

DataStorage& DataStorage::Instance() {
    // The handler holds no state, so one instance serves the whole process.
    static DataStorage* instance = [] {
        auto* storage = new DataStorage();
        storage->Init();
        // Keeps the handler and the reloads: holders register only once per process and would not
        // do so again.
        StaticState::Register([] {
            DataStorage& s = Instance();
            s._depth = 0;
            s._onceSaved.clear();
            s._saveFailed.Clear();
            s._failedSaves = 0;
            s._lastFailure = SaveProblem::None;
        });
        return storage;
    }();
    return *instance;
}

void DataStorage::Init() { _handler = std::make_unique<PrefsDataHandler>(); }

int DataStorage::GetCounter(std::string_view key, int defaultValue, int least, int most) {
    return ClampCounter(GetInt(key, defaultValue), least, most, key);
}

int DataStorage::ClampCounter(int value, int least, int most, std::string_view name) {
    if (value >= least && value <= most) return value;
    // With limits 0 to 99, 120 reads as 99 and -3 as 0; the stored value is not rewritten.
    const int read = value < least ? least : most;
    if (Reported().insert(std::string(name)).second)
        Log::Warning(Format("[DataStorage] The stored count '{0}' holds {1}, outside {2} to {3}; read as {4}",
                            name, value, least, most, read));
    return read;
}

void DataStorage::RegisterReload(std::function<void()> reload) {
    Reloads().push_back(std::move(reload));
}

bool DataStorage::Flush() {
    // True here says nothing about the disk; the outermost SaveTogether does the flush.
    if (_depth > 0) return true;
    if (_handler->Flush()) return true;
    Failed();
    return false;
}

bool DataStorage::SaveTogether(const std::function<void()>& saves) {
    if (_depth > 0) {
        saves();
        return true;
    }
    _handler->Mark();
    ++_depth;
    saves();
    --_depth;
    // Emptied before the steps run, so a step opening its own group starts with a clean queue.
    std::vector<std::function<void()>> then = std::move(_onceSaved);
    _onceSaved.clear();
    if (_handler->Flush()) {
        _handler->ClearMark();
        for (auto& step : then) step();
        return true;
    }
    // Revert first, so the reloads read the old values; listeners hear last, once holders match
    // the store.
    _handler->RevertToMark();
    TakeBack();
    Failed();
    return false;
}

void DataStorage::OnceSaved(std::function<void()> then) {
    if (_depth > 0)
        _onceSaved.push_back(std::move(then));
    else
        then();
}

void DataStorage::TakeBack() {
    // Stops recursion when a reload itself ends in a failed group.
    if (_reloading) return;
    _reloading = true;
    for (const auto& reload : Reloads()) reload();
    _reloading = false;
}

void DataStorage::Failed() {
    ++_failedSaves;
    _lastFailure = _handler->LastProblem();
    _saveFailed.Raise(_lastFailure);
}

}  // namespace zr
