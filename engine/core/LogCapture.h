// Collects log lines while it lives; tests read what the game logged through it.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace zr {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // Number of lines containing `fragment` (at `level`, when given).
    int Count(std::string_view fragment) const;
    int Count(LogLevel level, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    bool Contains(LogLevel level, std::string_view fragment) const { return Count(level, fragment) > 0; }
    int CountLevel(LogLevel level) const;
    void Clear();
    std::string Dump() const;

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    Log::Token _token;
};

}  // namespace zr
