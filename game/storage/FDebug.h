// The game's logging shorthand on the engine's log. The category argument is accepted for the
// callers that pass one and otherwise ignored.
#pragma once

#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace zr {

// A separate type, so that a category as first argument selects the two-argument overloads, which
// leave it unnamed and unread.
struct LogCategory {
    std::string_view name;
};

class FDebug {
public:
    // Inside this class plain Log names the static method, so the engine's class has to be reached
    // as zr::Log.
    static void Log(std::string_view message) { zr::Log::Info(message); }
    static void Log(LogCategory, std::string_view message) { zr::Log::Info(message); }
    static void LogWarning(std::string_view message) { zr::Log::Warning(message); }
    static void LogWarning(LogCategory, std::string_view message) { zr::Log::Warning(message); }
    static void LogError(std::string_view message) { zr::Log::Error(message); }
    static void LogError(LogCategory, std::string_view message) { zr::Log::Error(message); }

    // Format builds the whole text before the engine's log is called, so the arguments are
    // formatted on every call. There is no overload with a category here: the first argument must
    // convert to a string view.
    template <class... Args>
    static void LogFormat(std::string_view pattern, Args&&... args) {
        zr::Log::Info(Format(pattern, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view pattern, Args&&... args) {
        zr::Log::Warning(Format(pattern, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view pattern, Args&&... args) {
        zr::Log::Error(Format(pattern, std::forward<Args>(args)...));
    }
};

}  // namespace zr
