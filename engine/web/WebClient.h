// The engine's web poller: owns the transport (libcurl by default), hands out transfer ids to
// WebRequests and polls them once per frame in the web-poll phase, on the main thread.
// Requests still running when the engine goes away end as aborted and leave nothing behind.
// While any request is in flight the engine waits on the wall clock (WallClockWait), so headless
// hosts keep real time until the answer comes.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/WallClockWait.h"
#include "engine/web/WebTransport.h"

namespace zr {

class WebRequest;

struct WebClientSettings {
    double connectTimeoutSeconds = 5;  // > 0; capped by the request's total time-out
    double totalTimeoutSeconds = 15;   // > 0; used when a request sets no time-out of its own
    std::string caFile;                // CA bundle (PEM) trusted instead of the system's; empty: system
    std::string userAgent = "zrgame/0.1";
    std::size_t maxBodyBytes = 32u << 20;  // longer bodies fail the transfer

    // The total time-out of a request: its own when it set one (> 0), else the client's.
    double TimeoutFor(double requested) const {
        if (requested > 0) return requested;
        return totalTimeoutSeconds > 0 ? totalTimeoutSeconds : 15;
    }
};

class WebClient : public EngineService {
public:
    explicit WebClient(Engine& engine);
    ~WebClient() override;

    WebClientSettings& settings() { return _settings; }

    // Replaces the transport (tests install a FakeWebTransport); running requests end as aborted.
    void SetTransport(std::unique_ptr<WebTransport> transport);
    WebTransport& transport() { return *_transport; }

    // Requests sent and not yet finished.
    std::size_t RunningCount() const { return _running.size(); }

    // One poll, as the frame does it; also usable by tools that drive the client themselves.
    void Poll();

private:
    friend class WebRequest;
    void Send(std::shared_ptr<WebRequest> request, WebTransferRequest transfer);
    void Cancel(WebRequest& request);
    void AbortAll();
    void UpdateWallClockWait();

    Engine& _engine;
    WebClientSettings _settings;
    std::unique_ptr<WebTransport> _transport;
    std::unordered_map<WebTransferId, std::shared_ptr<WebRequest>> _running;
    WebTransferId _nextId = 1;
    Subscription _poll;
    WallClockWait _inFlight;  // held while _running is not empty
};

}  // namespace zr
