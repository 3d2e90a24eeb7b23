// The key-value settings store: int, float and string values by key. Writes are kept in memory
// until Flush, which writes them to disk in one transaction.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr {

// Why writing the settings failed.
enum class SaveProblem {
    None,
    OutOfSpace,  // the device (or the file's size limit) is full
    ReadOnly,    // the file or its folder cannot be written
    Other,
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // A key holding another kind of value reads as the default (and is logged).
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every change since the last flush; true when they are on disk (or nothing was due).
    // A change that could not be written stays due, for the next flush.
    virtual bool Flush() = 0;
    // Why the last flush failed; None after one that succeeded.
    virtual SaveProblem LastProblem() const { return SaveProblem::None; }

    // Changes that must be taken back when they cannot be saved: after Mark, the store remembers
    // what each key held before its first change; RevertToMark puts those keys back and returns
    // them (they stay due, so the disk is brought to the same values), ClearMark forgets them.
    virtual void Mark() = 0;
    virtual std::vector<std::string> RevertToMark() = 0;
    virtual void ClearMark() = 0;
};

}  // namespace zr
