// A scripted transport for tests of game code: each URL answers with a status and body (or fails
// like a dead connection) after a number of polls, and every request sent is recorded.
//   auto& web = FakeWebTransport::Install(engine);
//   web.Respond("https://host/api/News/Get/Alone", 200, R"({"error":0})", 2);
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/web/WebTransport.h"

namespace zr {

class Engine;

class FakeWebTransport : public WebTransport {
public:
    struct Reply {
        long status = 200;
        std::string body;
        std::string transportError;  // non-empty: the request fails with this text instead
        int frames = 1;              // polls until the reply arrives, >= 1
        WebHeaders headers;
    };

    // Makes a fake the engine's transport and returns it (owned by the engine's WebClient).
    static FakeWebTransport& Install(Engine& engine);

    // Replies to `url` are used in the order scripted; the last one repeats.
    void Script(const std::string& url, Reply reply);
    void Respond(const std::string& url, long status, std::string body, int frames = 1);
    void Fail(const std::string& url, std::string error = "Couldn't connect to server", int frames = 1);
    // What a URL without a script gets.
    void SetDefault(Reply reply) { _default = std::move(reply); }

    // Every request started, in order, including cancelled ones.
    const std::vector<WebTransferRequest>& sent() const { return _sent; }
    std::size_t cancelledCount() const { return _cancelled; }

    void Start(WebTransferId id, WebTransferRequest request, const WebClientSettings& settings) override;
    void Cancel(WebTransferId id) override;
    void Poll(const DoneCallback& done) override;
    std::size_t ActiveCount() const override { return _pending.size(); }

private:
    struct Pending {
        WebTransferId id;
        int framesLeft;
        Reply reply;
    };
    Reply Next(const std::string& url);

    std::map<std::string, std::deque<Reply>> _scripts;
    Reply _default{0, "", "Couldn't resolve host name", 1, {}};
    std::vector<Pending> _pending;
    std::vector<WebTransferRequest> _sent;
    std::size_t _cancelled = 0;
};

}  // namespace zr
