/*
 * Registers a sink that stores each line, then answers queries on the stored lines until the
 * destructor removes the sink. Log calls sinks outside its own lock, so lines can arrive on
 * several threads at once; the capture's own mutex guards the list in the sink and in every query.
 */
#include "engine/core/LogCapture.h"

namespace zr {

LogCapture::LogCapture() {
    _token = Log::AddSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(_mutex);
        // The view is only good during the call, so the text is copied.
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(_token); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    // Adds 0 or 1 per line: a line holding the fragment twice counts once, and an empty fragment
    // matches every line.
    for (auto& line : _lines) n += line.text.find(fragment) != std::string::npos;
    return n;
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& line : _lines) n += line.level == level && line.text.find(fragment) != std::string::npos;
    return n;
}

int LogCapture::CountLevel(LogLevel level) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& line : _lines) n += line.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

std::string LogCapture::Dump() const {
    std::lock_guard lock(_mutex);
    std::string out;
    for (auto& line : _lines) {
        out += LogLevelName(line.level);
        out += ' ';
        out += line.text;
        out += '\n';
    }
    return out;
}

}  // namespace zr
