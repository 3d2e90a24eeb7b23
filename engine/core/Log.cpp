/*
 * Sends each log line to standard error, if enabled, and to every registered sink. One
 * process-wide state holds the sinks, the token counter and the stderr threshold, and its mutex
 * guards all three. Sinks are called from a copy after the lock is released.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

namespace zr {
namespace {

struct SinkEntry {
    Log::Token token;
    Log::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    Log::Token nextToken = 1;
    std::optional<LogLevel> stderrLevel;
};

LogState& State() {
    // Built on first use, so code that runs during static initialization can already log.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARNING";
        case LogLevel::Error: return "ERROR";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard lock(state.mutex);
        sinks = state.sinks;
        // With the threshold at Warning (1), Info (0) is dropped and Error (2) passes. Printing
        // under the lock keeps lines from different threads in order.
        if (state.stderrLevel && level >= *state.stderrLevel) {
            // A string_view needn't end in a null character, so its length is passed along.
            std::fprintf(stderr, "%-7s %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                         message.data());
        }
    }
    // The mutex isn't recursive: a sink that adds or removes sinks would deadlock if this loop ran
    // under the lock.
    for (auto& entry : sinks) entry.sink(level, message);
}

Log::Token Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Tokens count up from 1 and aren't reused, so an old token can't remove a newer sink.
    Token token = state.nextToken++;
    state.sinks.push_back({token, std::move(sink)});
    return token;
}

void Log::RemoveSink(Token token) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [token](const SinkEntry& e) { return e.token == token; });
}

void Log::EnableStderr(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

void Log::DisableStderr() {
    std::lock_guard lock(State().mutex);
    State().stderrLevel.reset();
}

}  // namespace zr
