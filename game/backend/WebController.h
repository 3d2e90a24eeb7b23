// The backend client's transport entry: every API call goes through RequestToServerAsync, which
// hands the task to the game's installed transport (the game always installs one) or else sends
// it itself as a form post. The blocking calls are for worker threads and tools: on the main
// thread they stop the frames until the server answers.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/backend/BackendEnums.h"
#include "game/backend/Requests.h"

namespace zr {

// The outcome of a blocking call: the body on success, else the error kind.
struct Result {
    bool Success = false;
    ServerError Error = ServerError::Undefined;
    std::string Out;
    static Result FromBytes(std::string body) { return {true, ServerError::None, std::move(body)}; }
    static Result FromError(ServerError error) { return {false, error, {}}; }
    const std::string& OutBytes() const { return Out; }
};

class WebController {
public:
    struct DataTransportTask {
        DataTransportTask(FormFields parameters, std::string address)
            : Parameters(std::move(parameters)), Address(std::move(address)) {}
        FormFields Parameters;
        std::string Address;
    };

    using Callback = std::function<void(const std::string&)>;
    using CustomRequesterToServer = std::function<void(const DataTransportTask&, Callback success, Callback fail)>;
    using EnqueueTask = std::function<void(const DataTransportTask&)>;

    static CustomRequesterToServer ExternalRequestToServer;
    static EnqueueTask ExternalEnqueueTask;

    static void RequestToServerAsync(const DataTransportTask& task, Callback callback, Callback failResult);
    // Posts the task's form and waits: the body on a 2xx answer, else ServerIsNotAvailable.
    static Result RequestToServer(const DataTransportTask& request);
    // Gets `url` and waits: the body on a 2xx answer, else nothing.
    static std::optional<std::string> RequestToServerGet(const std::string& url);
};

}  // namespace zr
