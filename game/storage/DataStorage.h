// The one facade through which the profile code reads and writes persisted values. Each key
// holds an int, a float or a string; records are flattened into strings by their owners.
//
// What must not be half done (a purchase, a reward, a claim, a match's result) is saved with
// SaveTogether: all of it reaches the disk in one flush, or, when that flush fails (a full
// device, a read-only folder), none of it is kept: the store is put back as it was, every holder
// of profile values reads them again (RegisterReload), and what was to follow the save
// (OnceSaved: a popup, a purchase's confirmation) does not happen. A single Save that fails stays
// in memory and is written by the next flush that works. Either failure raises SaveFailed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/storage/IDataHandler.h"
#include "game/storage/Singleton.h"

namespace zr {

class DataStorage {
public:
    static DataStorage& Instance();

    // Stores ints, floats and strings and flushes them to disk (inside SaveTogether, with the
    // rest); other types store nothing. False when the flush failed.
    template <class T>
    bool Save(std::string_view key, const T& value) {
        _handler->Save(key, value);
        return Flush();
    }
    bool HasKey(std::string_view key) { return _handler->HasKey(key); }
    int GetInt(std::string_view key, int defaultValue) { return _handler->GetInt(key, defaultValue); }
    // 0 when absent.
    float GetFloat(std::string_view key) { return _handler->GetFloat(key); }
    // Empty when absent.
    std::string GetString(std::string_view key) { return _handler->GetString(key); }
    // Written with the next flush.
    void DeleteKey(std::string_view key) { _handler->DeleteKey(key); }

    // A stored count, read within what the game can give: a value below `least` or above `most`
    // is read as that end and logged once (per key) with what it held. Every counter of the
    // profile is read by this rule.
    int GetCounter(std::string_view key, int defaultValue, int least, int most);
    // The same rule for a count kept inside a record; `name` says which in the log line.
    static int ClampCounter(int value, int least, int most, std::string_view name);

    // The saves (and deletions) `saves` makes reach the disk in one flush: all of them or, when it
    // fails, none (they are taken back, see above). A call inside another joins the outer one and
    // answers true; the outer one answers for all. False when they were taken back.
    bool SaveTogether(const std::function<void()>& saves);
    // Runs `then` once the saves being made together are on disk (dropped when they are taken
    // back); outside SaveTogether at once.
    void OnceSaved(std::function<void()> then);
    bool IsSavingTogether() const { return _depth > 0; }

    // A holder of values read from here registers, once per process, how it reads them again
    // after saves were taken back. Reloads only read.
    static void RegisterReload(std::function<void()> reload);
    // The process's instance of a holder kept as a Singleton, whose ReadStored reads its values
    // again; registered once the first instance is made (after the holders it reads from).
    template <class T>
    static T& Holder() {
        T& instance = Singleton<T>::Instance();
        [[maybe_unused]] static const bool registered = [] {
            RegisterReload([] {
                if (Singleton<T>::HasInstance()) Singleton<T>::Instance().ReadStored();
            });
            return true;
        }();
        return instance;
    }
    // Raised after a flush failed, with why (after the reloads when saves were taken back).
    Event<SaveProblem>& SaveFailed() { return _saveFailed; }
    // Flushes that failed since the engine started, and why the last one did.
    int FailedSaves() const { return _failedSaves; }
    SaveProblem LastFailure() const { return _lastFailure; }

private:
    DataStorage() = default;
    void Init();
    bool Flush();
    void Failed();
    void TakeBack();

    std::unique_ptr<IDataHandler> _handler;
    int _depth = 0;  // SaveTogether calls open
    std::vector<std::function<void()>> _onceSaved;
    Event<SaveProblem> _saveFailed;
    int _failedSaves = 0;
    SaveProblem _lastFailure = SaveProblem::None;
    bool _reloading = false;
};

}  // namespace zr
