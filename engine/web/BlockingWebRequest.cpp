#include "engine/web/BlockingWebRequest.h"

#include <optional>

#ifndef __EMSCRIPTEN__
#include "engine/web/CurlWebTransport.h"
#endif

namespace zr {
#ifndef __EMSCRIPTEN__
namespace {
// How long one wait for the network may last before the transfer is looked at again.
constexpr int kWaitMilliseconds = 100;
}  // namespace
#endif

WebTransferResponse BlockingWebRequest::Send(WebTransferRequest request, const WebClientSettings& settings) {
#ifdef __EMSCRIPTEN__
    // A page's main thread cannot wait for the network: the browser answers only between frames.
    (void)request;
    (void)settings;
    WebTransferResponse refused;
    refused.transportError = "Blocking requests are not available in the browser";
    return refused;
#else
    request.timeoutSeconds = settings.TimeoutFor(request.timeoutSeconds);
    CurlWebTransport transport;
    std::optional<WebTransferResponse> response;
    transport.Start(1, std::move(request), settings);
    // curl's own time-out ends the transfer, so this loop ends too.
    while (!response) {
        transport.Poll([&](WebTransferId, WebTransferResponse done) { response = std::move(done); });
        if (!response) transport.WaitForActivity(kWaitMilliseconds);
    }
    return std::move(*response);
#endif
}

}  // namespace zr
