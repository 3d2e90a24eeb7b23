/*
 * Keeps each sent request in _running under its transfer id until it finishes or is cancelled.
 * Poll and AbortAll take requests out of that map before finishing them, so it is up to date if
 * that reaches back into the client. Each path that changes the map ends in UpdateWallClockWait,
 * which holds the wall clock while it is not empty.
 */
#include "engine/web/WebClient.h"

#include <algorithm>
#include <vector>

#include "engine/web/WebRequest.h"

namespace zr {

WebClient::WebClient(Engine& engine) : _engine(engine), _transport(MakePlatformWebTransport()) {
    _poll = engine.OnPhase(EnginePhase::WebPoll).Scoped([this] { Poll(); });
}

WebClient::~WebClient() {
    AbortAll();
}

void WebClient::SetTransport(std::unique_ptr<WebTransport> transport) {
    if (!transport) return;
    // Runs while _transport is still the old one, which holds the transfers to cancel.
    AbortAll();
    _transport = std::move(transport);
}

void WebClient::Poll() {
    if (_running.empty() && _transport->ActiveCount() == 0) return;
    _transport->Poll([this](WebTransferId id, WebTransferResponse response) {
        auto it = _running.find(id);
        if (it == _running.end()) return;  // aborted after the transport finished it
        // This pointer keeps the request alive through Finish once its entry is erased.
        auto request = std::move(it->second);
        _running.erase(it);
        request->Finish(std::move(response));
    });
    UpdateWallClockWait();
}

void WebClient::Send(std::shared_ptr<WebRequest> request, WebTransferRequest transfer) {
    // A request never waits forever: no time-out of its own means the client's.
    transfer.timeoutSeconds = _settings.TimeoutFor(request->timeout);
    const WebTransferId id = _nextId++;
    request->_client = this;
    request->_id = id;
    _running.emplace(id, std::move(request));
    _transport->Start(id, std::move(transfer), _settings);
    UpdateWallClockWait();
}

void WebClient::Cancel(WebRequest& request) {
    auto it = _running.find(request._id);
    // Ids start at 1, so an unsent request (id 0) is not found; the pointer check rejects another
    // client's request with an equal id.
    if (it == _running.end() || it->second.get() != &request) return;
    _transport->Cancel(request._id);
    _running.erase(it);
    request._client = nullptr;
    UpdateWallClockWait();
}

void WebClient::AbortAll() {
    // Finish in id order so the outcome does not depend on hashing.
    std::vector<std::pair<WebTransferId, std::shared_ptr<WebRequest>>> running(_running.begin(),
                                                                               _running.end());
    std::sort(running.begin(), running.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // The copied pointers keep the requests alive once the map lets go.
    _running.clear();
    for (auto& [id, request] : running) {
        _transport->Cancel(id);
        request->FinishWithError("Request aborted");
    }
    UpdateWallClockWait();
}

void WebClient::UpdateWallClockWait() {
    if (_running.empty())
        _inFlight.Release();
    else if (!_inFlight.IsHeld())
        _inFlight = WallClockWait(_engine);
}

}  // namespace zr
