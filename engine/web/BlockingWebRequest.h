// A web request that blocks its caller until it ends, for worker threads and tools; on the main
// loop it would stop the frames. It runs on a transport of its own (libcurl), so it needs no
// engine, and keeps every rule of the engine's requests: time-outs, verified TLS, no proxy for
// loopback, http and https only.
#pragma once

#include "engine/web/WebClient.h"
#include "engine/web/WebTransport.h"

namespace zr {

class BlockingWebRequest {
public:
    // Sends `request` and waits for its end. A request without a time-out of its own gets the
    // settings' total time-out. `transportError` is empty when a response (any status) arrived.
    static WebTransferResponse Send(WebTransferRequest request, const WebClientSettings& settings = {});
    // A status from 200 to 299: what the engine's requests count as success.
    static bool IsSuccess(const WebTransferResponse& response) {
        return response.transportError.empty() && response.responseCode >= 200 &&
               response.responseCode <= 299;
    }
};

}  // namespace zr
