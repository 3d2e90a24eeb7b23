/*
 * Passes each message on to the engine log at the matching level.
 */
#include "game/backend/ILogger.h"

#include "engine/core/Log.h"

namespace zr {

void ConsoleLogger::Error(std::string_view message) { Log::Error(message); }
void ConsoleLogger::Info(std::string_view message) { Log::Info(message); }

}  // namespace zr
