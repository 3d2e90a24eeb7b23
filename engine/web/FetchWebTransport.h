// The browser build's transport: each transfer is one of the browser's own requests (Emscripten's
// fetch). The browser runs them between frames; Poll hands over those that ended. The page's
// origin rules apply: the server must allow the game's origin, and headers the browser keeps to
// itself (Accept-Encoding, User-Agent, ...) are left to it.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/web/WebTransport.h"

namespace zr {

class FetchWebTransport : public WebTransport {
public:
    FetchWebTransport() = default;
    ~FetchWebTransport() override;
    FetchWebTransport(const FetchWebTransport&) = delete;
    FetchWebTransport& operator=(const FetchWebTransport&) = delete;

    void Start(WebTransferId id, WebTransferRequest request, const WebClientSettings& settings) override;
    void Cancel(WebTransferId id) override;
    void Poll(const DoneCallback& done) override;
    std::size_t ActiveCount() const override { return _transfers.size(); }

    struct Transfer;

private:
    std::unordered_map<WebTransferId, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace zr
