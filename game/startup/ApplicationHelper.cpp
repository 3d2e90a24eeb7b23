#include "game/startup/ApplicationHelper.h"

#include "engine/platform/Application.h"

namespace zr {

// A quit from the game's own logic means something went wrong before the player could leave.
void ApplicationHelper::Quit() { Application::Quit(1); }

}  // namespace zr
