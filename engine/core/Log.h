// The game's log: three levels, any number of sinks. Lines carry the text exactly as the caller
// wrote it ("[StepsLoader::AddStep] ..."); a sink decides how to show the level.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zr {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using Token = std::uint64_t;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static Token AddSink(Sink sink);
    static void RemoveSink(Token token);

    // Lines at or above `level` also go to standard error as "LEVEL message". Off by default so
    // tests stay quiet; the apps turn it on.
    static void EnableStderr(LogLevel level);
    static void DisableStderr();
};

}  // namespace zr
