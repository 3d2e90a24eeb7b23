/*
 * Carries backend tasks to the server as form posts, either without blocking or while the caller
 * waits. The non-blocking path uses the installed transport when the setting allows it and
 * otherwise starts DefaultPost on the routine container, with the outcome arriving through the
 * callbacks. The blocking calls go through BlockingWebRequest and share Succeeded, which logs a
 * failure before they turn it into an error result or an empty optional.
 */
#include "game/backend/WebController.h"

#include <memory>

#include "engine/core/Format.h"
#include "engine/core/StaticState.h"
#include "engine/web/BlockingWebRequest.h"
#include "engine/web/WebRequest.h"
#include "game/backend/Settings.h"
#include "game/storage/RoutineContainer.h"

namespace zr {

WebController::CustomRequesterToServer WebController::ExternalRequestToServer;
WebController::EnqueueTask WebController::ExternalEnqueueTask;

namespace {

// Exists so that the registration runs during static initialisation. The reset drops both hooks,
// so functions installed before it, and whatever they capture, are not kept past it.
const bool registered = [] {
    StaticState::Register([] {
        WebController::ExternalRequestToServer = nullptr;
        WebController::ExternalEnqueueTask = nullptr;
    });
    return true;
}();

// The library's own transport asks for bodies compressed in these encodings only.
constexpr const char* kAcceptEncoding = "gzip, deflate";

WWWForm FormOf(const WebController::DataTransportTask& task) {
    WWWForm form;
    for (const auto& [key, value] : task.Parameters) form.AddField(key, value);
    return form;
}

// Logs a failed blocking call; true when it succeeded.
bool Succeeded(const WebTransferResponse& response, const std::string& what, const std::string& url) {
    if (BlockingWebRequest::IsSuccess(response)) return true;
    std::string error = response.transportError.empty() ? response.statusLine : response.transportError;
    Settings::Logger().Error("[WebController::" + what + "] " + url + ": " + error);
    return false;
}

// The library's own transport: one form post, no retries, callbacks when it ends.
Routine DefaultPost(WebController::DataTransportTask task, WebController::Callback callback,
                    WebController::Callback failResult) {
    // The task and callbacks are taken by value because the routine goes on after its caller has
    // returned, when references could dangle.
    auto request = WebRequest::Post(task.Address, FormOf(task));
    request->SetRequestHeader("Accept-Encoding", kAcceptEncoding);
    co_await WebRequest::Wait(request);
    if (request->result() == WebRequestResult::Success) {
        if (callback) callback(request->text());
    } else if (failResult) {
        failResult(request->error());
    }
}

}  // namespace

void WebController::RequestToServerAsync(const DataTransportTask& task, Callback callback, Callback failResult) {
    // Calling an empty std::function throws, so the hook is tested too; the default post also
    // serves when the setting is on but nothing is installed.
    if (Settings::UseCustomTransport && ExternalRequestToServer) {
        ExternalRequestToServer(task, std::move(callback), std::move(failResult));
        return;
    }
    try {
        // failResult is copied, not moved, because the catch block still tests and calls it.
        RoutineContainer::Start(DefaultPost(task, std::move(callback), failResult));
    } catch (const std::exception& e) {
        Settings::Logger().Error(Format("Inner DAL Exep{0}, failResAction:{1}", e.what(), failResult != nullptr));
        if (failResult) failResult(e.what());
    }
}

Result WebController::RequestToServer(const DataTransportTask& request) {
    WebTransferRequest post;
    post.method = "POST";
    post.url = request.Address;
    post.body = FormOf(request).Encode();
    post.headers = {{"Content-Type", WWWForm::kContentType}, {"Accept-Encoding", kAcceptEncoding}};
    WebTransferResponse response = BlockingWebRequest::Send(std::move(post));
    if (!Succeeded(response, "RequestToServer", request.Address))
        return Result::FromError(ServerError::ServerIsNotAvailable);
    return Result::FromBytes(std::move(response.body));
}

std::optional<std::string> WebController::RequestToServerGet(const std::string& url) {
    WebTransferRequest get;
    get.url = url;
    get.headers = {{"Accept-Encoding", kAcceptEncoding}};
    WebTransferResponse response = BlockingWebRequest::Send(std::move(get));
    if (!Succeeded(response, "RequestToServerGet", url)) return std::nullopt;
    // The body is a member of a local, so without the move it would be copied into the optional.
    return std::move(response.body);
}

}  // namespace zr
