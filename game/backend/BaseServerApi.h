// Turns request records into form posts to the backend and completes a handler with the typed
// response. Settings must be filled first: an unset base address throws in the caller.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/JsonText.h"
#include "engine/core/TypeName.h"
#include "engine/web/WebAddress.h"
#include "game/backend/Requests.h"
#include "game/backend/ResponseHandler.h"
#include "game/backend/Responses.h"
#include "game/backend/Settings.h"
#include "game/backend/WebController.h"

namespace zr {

// Each call ends in one of two ways on its handler. A received body goes to Complete, which sets a
// result or an exception; a transport failure sets an exception directly. The class keeps no state
// of its own.
class BaseServerApi {
public:
    template <class TRequest, class TResponse>
    static std::shared_ptr<IResponseHandler<TResponse>> CallServerAsync(const TRequest& request) {
        // Both callbacks capture the shared pointer by value, so the handler stays alive until
        // they are released, even if the caller drops its copy.
        auto handler = std::make_shared<ResponseHandler<TResponse>>();
        std::string address = WebAddress::Join(Settings::WebHost(), request.ActionPath());
        // The address and fields are built before the request is handed over, so an exception
        // thrown here reaches the caller and not the handler.
        FormFields fields = BuildFields(request);
        WebController::RequestToServerAsync(
            WebController::DataTransportTask(std::move(fields), std::move(address)),
            [handler](const std::string& text) { Complete<TResponse>(*handler, text); },
            [handler](const std::string& message) { handler->SetException(ResponseError{message}); });
        return handler;
    }

    // Wraps a single id as the "itemId" field of a SimpleRequest. TItem must be something
    // std::to_string takes; a std::uint8_t of 7 is sent as "7".
    template <class TItem, class TResponse>
    static std::shared_ptr<IResponseHandler<TResponse>> ItemOperation(TItem itemId, std::string route, Param param) {
        SimpleRequest request(std::move(route));
        request.CustomValues.emplace_back(std::string(ParamNamesWeb::CapItemId), std::to_string(itemId));
        request.Params = param;
        return CallServerAsync<SimpleRequest, TResponse>(request);
    }

    // Sends nothing: the returned handler already holds a default-constructed response.
    template <class TResponse>
    static std::shared_ptr<IResponseHandler<TResponse>> GetEmptyVistaHandler() {
        auto handler = std::make_shared<ResponseHandler<TResponse>>();
        handler->SetResult(TResponse{});
        return handler;
    }

    // The request's own fields, then data, token, userId and storeId as its Params select.
    static FormFields BuildFields(const MyRequest& request);

private:
    // TResponse needs a default constructor, FromJson and ToJson. Unparsable text and a throwing
    // FromJson both end up in problem, which is logged and becomes the handler's exception.
    template <class TResponse>
    static void Complete(ResponseHandler<TResponse>& handler, const std::string& text) {
        TResponse response;
        std::string problem;
        nlohmann::json json;
        std::string parseError;
        if (!JsonText::Parse(text, json, parseError)) {
            problem = "the body is not JSON: " + parseError;
        } else {
            try {
                response.FromJson(json);
            } catch (const std::exception& e) {
                problem = e.what();
            }
        }
        if (!problem.empty()) {
            Settings::Logger().Info("Ошибка при попытке распарсить ответ сервера. Ожидался: " +
                                    SimpleTypeName(typeid(TResponse)) +
                                    " Получен: " + JsonText::Prefix(text) + ". Сообщение: " + problem + " ");
            handler.SetException(ResponseError{problem});
            return;
        }
        // The dump has to be taken before SetResult, because response is moved from there.
        std::string dump = response.ToJson().dump();
        Settings::Logger().Info("handler.Data=" + dump);
        Settings::Logger().Info("type of TResponse=" + SimpleTypeName(typeid(TResponse)));
        Settings::Logger().Info("Finish=" + dump);
        handler.SetResult(std::move(response));
    }
};

}  // namespace zr
