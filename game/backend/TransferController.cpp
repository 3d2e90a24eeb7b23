/*
 * Sends a task to the server by POST or GET and retries until one attempt succeeds or the attempts
 * run out. Both public routines only choose a request maker and a message prefix, then hand
 * everything to Transfer. RequestToServer is the fire-and-forget way in: it starts a POST in the
 * RoutineContainer with the default number of attempts. The outcome reaches the caller through one
 * of the two callbacks, either of which may be empty.
 */
#include "game/backend/TransferController.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/WallClockWait.h"
#include "engine/web/WebRequest.h"
#include "game/storage/RoutineContainer.h"

namespace zr {
namespace {

using MakeRequest = std::shared_ptr<WebRequest> (*)(const WebController::DataTransportTask&);

// Called anew for each attempt, so a retry sends a freshly built form with the same fields in the
// same order.
std::shared_ptr<WebRequest> MakePost(const WebController::DataTransportTask& task) {
    WWWForm form;
    for (const auto& [key, value] : task.Parameters) form.AddField(key, value);
    return WebRequest::Post(task.Address, form);
}

// Uses only the address: Parameters are not sent, so a GET must carry its query in the address.
std::shared_ptr<WebRequest> MakeGet(const WebController::DataTransportTask& task) { return WebRequest::Get(task.Address); }

// Both verbs share the attempts loop; only the request and the messages' prefix differ.
Routine Transfer(std::string prefix, MakeRequest make, WebController::DataTransportTask task,
                 WebController::Callback successCallback, WebController::Callback failCallback, int attempts) {
    // Keeps the latest error text for the fail callback. The InProgress and default cases leave it
    // alone, so the callback may get the text of an earlier attempt, or "Unknown Error" if there
    // was none.
    std::string lastError;
    // With attempts at 0 or less no request is made and the fail callback runs straight away.
    for (int i = 0; i < attempts; ++i) {
        auto request = make(task);
        co_await WebRequest::Wait(request);
        switch (request->result()) {
            case WebRequestResult::Success:
                if (successCallback) successCallback(request->text());
                // Ends the whole routine, so the fail callback below cannot follow a success.
                co_return;
            case WebRequestResult::ConnectionError:
            case WebRequestResult::ProtocolError:
            case WebRequestResult::DataProcessingError:
                lastError = request->error();
                Log::Error(Format("[{0}] Fail to async connect: {1}. Error: {2}. Attempt: {3}/{4}", prefix,
                                  task.Address, lastError, i + 1, attempts));
                // Leaves the switch, not the loop, so the next attempt still follows.
                break;
            case WebRequestResult::InProgress: Log::Error("[" + prefix + "] No progress yet"); break;
            default:
                Log::Error(Format("[{0}] No support result: {1}", prefix, WebRequestResultName(request->result())));
                break;
        }
        // Lets go of the finished request before the pause instead of holding it until the next
        // attempt.
        request.reset();
        // No pause after the last attempt: three failures mean two pauses, then the fail callback.
        if (i + 1 < attempts) {
            // The pause gives the server time to recover: real time, also for a headless run.
            WallClockWait pause(Engine::Current());
            co_await Seconds{TransferController::DefaultTimeout};
        }
    }
    Log::Error("[" + prefix + "] Fail to async connect: " + task.Address + ". All attempts.");
    if (failCallback) failCallback(lastError.empty() ? "[" + prefix + "] Unknown Error" : lastError);
}

}  // namespace

// The task is copied into the routine, so the caller's object need not outlive this call.
void TransferController::RequestToServer(const WebController::DataTransportTask& task,
                                         WebController::Callback successCallback,
                                         WebController::Callback failCallback) {
    RoutineContainer::Start(RequestToServerPost(task, std::move(successCallback), std::move(failCallback),
                                                DefaultAttempts));
}

// Not a coroutine itself: it returns the one made by Transfer, whose by-value parameters keep the
// task and callbacks alive across the waits. Nothing here starts it; RequestToServer does that
// through the RoutineContainer.
Routine TransferController::RequestToServerPost(WebController::DataTransportTask task,
                                                WebController::Callback successCallback,
                                                WebController::Callback failCallback, int attempts) {
    return Transfer("POST", &MakePost, std::move(task), std::move(successCallback), std::move(failCallback), attempts);
}

Routine TransferController::RequestToServerGet(WebController::DataTransportTask task,
                                               WebController::Callback successCallback,
                                               WebController::Callback failCallback, int attempts) {
    return Transfer("GET", &MakeGet, std::move(task), std::move(successCallback), std::move(failCallback), attempts);
}

}  // namespace zr
