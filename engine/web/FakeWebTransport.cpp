/*
 * Answers web requests from scripted replies instead of the network. Start chooses the reply and
 * records the request; each Poll then counts the pending ones down and delivers those that reach
 * zero. Because the reply is fixed at Start, later scripting does not change a request already
 * under way.
 */
#include "engine/web/FakeWebTransport.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/web/WebClient.h"

namespace zr {
namespace {

std::string StatusLine(long status) {
    switch (status) {
        case 200:
            return "HTTP/1.1 200 OK";
        case 400:
            return "HTTP/1.1 400 Bad Request";
        case 403:
            return "HTTP/1.1 403 Forbidden";
        case 404:
            return "HTTP/1.1 404 Not Found";
        case 500:
            return "HTTP/1.1 500 Internal Server Error";
        case 503:
            return "HTTP/1.1 503 Service Unavailable";
        default:
            return "HTTP/1.1 " + std::to_string(status);
    }
}

}  // namespace

FakeWebTransport& FakeWebTransport::Install(Engine& engine) {
    auto fake = std::make_unique<FakeWebTransport>();
    // Taken before the move; it stays valid only while the WebClient keeps this transport.
    FakeWebTransport& ref = *fake;
    engine.Service<WebClient>().SetTransport(std::move(fake));
    return ref;
}

void FakeWebTransport::Script(const std::string& url, Reply reply) {
    reply.frames = std::max(reply.frames, 1);
    _scripts[url].push_back(std::move(reply));
}

void FakeWebTransport::Respond(const std::string& url, long status, std::string body, int frames) {
    Script(url, Reply{status, std::move(body), "", frames, {}});
}

void FakeWebTransport::Fail(const std::string& url, std::string error, int frames) {
    Script(url, Reply{0, "", std::move(error), frames, {}});
}

FakeWebTransport::Reply FakeWebTransport::Next(const std::string& url) {
    auto it = _scripts.find(url);
    if (it == _scripts.end() || it->second.empty()) return _default;
    Reply reply = it->second.front();
    // The last reply is never removed. With A and B scripted, the first request gets A, and the
    // second and all later ones get B.
    if (it->second.size() > 1) it->second.pop_front();
    return reply;
}

void FakeWebTransport::Start(WebTransferId id, WebTransferRequest request, const WebClientSettings&) {
    Reply reply = Next(request.url);
    // Braced initialisers are evaluated left to right, so frames is read before reply is moved
    // from.
    _pending.push_back({id, reply.frames, std::move(reply)});
    _sent.push_back(std::move(request));
}

void FakeWebTransport::Cancel(WebTransferId id) {
    auto removed = std::erase_if(_pending, [id](const Pending& p) { return p.id == id; });
    _cancelled += removed;
}

void FakeWebTransport::Poll(const DoneCallback& done) {
    // Due entries leave _pending before any callback runs, because a callback may start or cancel
    // requests. A reply with frames 2 goes to 1 on the first poll and arrives on the second.
    std::vector<Pending> due;
    for (auto& p : _pending)
        if (--p.framesLeft <= 0) due.push_back(std::move(p));
    std::erase_if(_pending, [](const Pending& p) { return p.framesLeft <= 0; });
    for (auto& p : due) {
        WebTransferResponse response;
        response.transportError = p.reply.transportError;
        // A failed request carries only its error text; status, headers and body keep their
        // defaults.
        if (response.transportError.empty()) {
            response.responseCode = p.reply.status;
            response.statusLine = StatusLine(p.reply.status);
            response.headers = p.reply.headers;
            response.body = std::move(p.reply.body);
        }
        done(p.id, std::move(response));
    }
}

}  // namespace zr
