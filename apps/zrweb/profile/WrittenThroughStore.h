// The profile's store in the browser: the SQLite store lives in the page's memory file system,
// so each flush that wrote something is followed by `written`, which copies the file into the
// browser's own storage (IndexedDB). A flush that failed, or had nothing to write, copies
// nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/SettingsStore.h"

namespace zr {

class WrittenThroughStore : public SettingsStore {
public:
    WrittenThroughStore(std::unique_ptr<SettingsStore> inner, std::function<void()> written)
        : _inner(std::move(inner)), _written(std::move(written)) {}

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int defaultValue) const override {
        return _inner->GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return _inner->GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return _inner->GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return _inner->HasKey(key); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;
    SaveProblem LastProblem() const override { return _inner->LastProblem(); }
    void Mark() override { _inner->Mark(); }
    // What is put back is written with the next flush, so it is a change too.
    std::vector<std::string> RevertToMark() override {
        std::vector<std::string> keys = _inner->RevertToMark();
        _changed = _changed || !keys.empty();
        return keys;
    }
    void ClearMark() override { _inner->ClearMark(); }

private:
    std::unique_ptr<SettingsStore> _inner;
    std::function<void()> _written;
    bool _changed = false;
};

}  // namespace zr
