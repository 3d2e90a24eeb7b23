// The game's transport for backend calls and file downloads: requests run as routines on the
// engine's web requests, with a number of attempts 2 seconds of game time apart. Both the requests
// and the pause between them wait on the wall clock, so a headless run keeps real time through them.
#pragma once

#include "engine/routine/Routine.h"
#include "game/backend/WebController.h"

namespace zr {

class TransferController {
public:
    static constexpr float DefaultTimeout = 2.0f;  // seconds between attempts
    static constexpr int DefaultAttempts = 2;

    // Installed as WebController::ExternalRequestToServer: posts on the routine host and returns at once.
    static void RequestToServer(const WebController::DataTransportTask& task, WebController::Callback successCallback,
                                WebController::Callback failCallback);
    static Routine RequestToServerPost(WebController::DataTransportTask task, WebController::Callback successCallback,
                                       WebController::Callback failCallback, int attempts);
    // A plain GET of the task's address (its parameters are not sent).
    static Routine RequestToServerGet(WebController::DataTransportTask task, WebController::Callback successCallback,
                                      WebController::Callback failCallback, int attempts);
};

}  // namespace zr
