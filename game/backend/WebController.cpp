#include "game/backend/WebController.h"

#include <memory>

#include "engine/core/Format.h"
#include "engine/core/StaticState.h"
#include "engine/web/WebRequest.h"
#include "game/backend/Settings.h"
#include "game/storage/RoutineContainer.h"

namespace zr {

WebController::CustomRequesterToServer WebController::ExternalRequestToServer;
WebController::EnqueueTask WebController::ExternalEnqueueTask;

namespace {

const bool registered = [] {
    StaticState::Register([] {
        WebController::ExternalRequestToServer = nullptr;
        WebController::ExternalEnqueueTask = nullptr;
    });
    return true;
}();

// The library's own transport: one form post, no retries, callbacks when it ends.
Routine DefaultPost(WebController::DataTransportTask task, WebController::Callback callback,
                    WebController::Callback failResult) {
    WWWForm form;
    for (const auto& [key, value] : task.Parameters) form.AddField(key, value);
    auto request = WebRequest::Post(task.Address, form);
    co_await WebRequest::Wait(request);
    if (request->result() == WebRequestResult::Success) {
        if (callback) callback(request->text());
    } else if (failResult) {
        failResult(request->error());
    }
}

}  // namespace

void WebController::RequestToServerAsync(const DataTransportTask& task, Callback callback, Callback failResult) {
    if (Settings::UseCustomTransport && ExternalRequestToServer) {
        ExternalRequestToServer(task, std::move(callback), std::move(failResult));
        return;
    }
    try {
        RoutineContainer::Start(DefaultPost(task, std::move(callback), failResult));
    } catch (const std::exception& e) {
        Settings::Logger().Error(Format("Inner DAL Exep{0}, failResAction:{1}", e.what(), failResult != nullptr));
        if (failResult) failResult(e.what());
    }
}

}  // namespace zr
