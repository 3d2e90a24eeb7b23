// Settings kept in memory only: the store of tests, and the fallback when the settings file
// cannot be used (nothing is then written anywhere).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/prefs/SettingsStore.h"

namespace zr {

class MemorySettingsStore : public SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    MemorySettingsStore() = default;
    // A store in front of a file that cannot be written: it holds `values` (what the file had)
    // and every flush fails with `problem`, so what must be saved is known not to be.
    MemorySettingsStore(Values values, SaveProblem problem)
        : _values(std::move(values)), _unwritable(problem) {}

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    // A key holding another kind of value is logged once (key and value) and reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override { return _unwritable == SaveProblem::None; }
    SaveProblem LastProblem() const override { return _unwritable; }
    void Mark() override;
    std::vector<std::string> RevertToMark() override;
    void ClearMark() override;

    const Values& values() const { return _values; }

protected:
    virtual void Changed(std::string_view key) { (void)key; }
    Values _values;

private:
    // Before the first change of `key` since Mark, what it held (nothing: it was absent).
    void Remember(std::string_view key);

    template <class T>
    T Read(std::string_view key, T defaultValue, const char* operation, const char* expected) const;
    void Store(std::string_view key, Value value);

    // Keys already reported as holding the wrong kind, so a value read every frame logs once.
    mutable std::set<std::string, std::less<>> _reportedKeys;
    SaveProblem _unwritable = SaveProblem::None;
    bool _marked = false;
    std::map<std::string, std::optional<Value>, std::less<>> _beforeMark;
};

}  // namespace zr
