#include "engine/web/BlockingWebRequest.h"

#include <optional>

#include "engine/web/CurlWebTransport.h"

namespace zr {
namespace {
// How long one wait for the network may last before the transfer is looked at again.
constexpr int kWaitMilliseconds = 100;
}  // namespace

WebTransferResponse BlockingWebRequest::Send(WebTransferRequest request, const WebClientSettings& settings) {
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
}

}  // namespace zr
