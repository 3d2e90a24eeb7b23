#include "apps/zrserver/HttpConnection.h"

#include <unistd.h>

namespace zr::server {
namespace {

// A buffer this much larger than what it holds is given back, so a burst of big requests does not
// leave every connection holding its high-water mark.
constexpr std::size_t kSpareCapacity = 16 * 1024;

void ShrinkIfSpare(std::string& text) {
    if (text.capacity() - text.size() > kSpareCapacity) text.shrink_to_fit();
}

}  // namespace

HttpConnection::HttpConnection(std::uint64_t id_, int fd_, Address peer_, Address local_,
                               HttpRequestLimits limits, std::size_t& held)
    : id(id_), fd(fd_), peer(std::move(peer_)), local(std::move(local_)), _parser(limits), _held(held) {}

HttpConnection::~HttpConnection() {
    _held -= _input.size() + _output.size() + _serving;
    if (fd >= 0) ::close(fd);
}

void HttpConnection::Count(std::size_t before, std::size_t after) {
    _held = _held - before + after;
}

void HttpConnection::Append(std::string_view received) {
    _input.append(received);
    Count(0, received.size());
}

HttpConnection::Next HttpConnection::Take() {
    Next next;
    if (_input.empty()) return next;
    switch (_parser.Parse(_input)) {
        case HttpRequestParser::Status::NeedMore:
            // The client waits for this before it sends the body.
            if (_parser.headComplete() && _parser.expectsContinue() && !_continued) {
                _continued = true;
                next.kind = Next::Kind::Continue;
            }
            return next;
        case HttpRequestParser::Status::Refused:
            next.kind = Next::Kind::Refuse;
            next.status = _parser.refusal();
            next.reason = _parser.reason();
            return next;
        case HttpRequestParser::Status::Complete:
            break;
    }
    // The request handling would answer "100 Continue" itself; the loop did already, or the body
    // came with the head.
    std::string_view whole(_input);
    next.kind = Next::Kind::Serve;
    if (_parser.expectsContinue()) {
        next.request.reserve(_parser.end() - _parser.begin());
        next.request.append(whole.substr(_parser.begin(), _parser.expectBegin() - _parser.begin()));
        next.request.append(whole.substr(_parser.expectEnd(), _parser.end() - _parser.expectEnd()));
    } else {
        next.request.assign(whole.substr(_parser.begin(), _parser.end() - _parser.begin()));
    }
    std::size_t before = _input.size();
    _input.erase(0, _parser.end());
    ShrinkIfSpare(_input);
    Count(before, _input.size());
    Count(0, next.request.size());
    _serving += next.request.size();
    _parser.Reset();
    _continued = false;
    return next;
}

void HttpConnection::DropInput() {
    Count(_input.size(), 0);
    std::string().swap(_input);
}

void HttpConnection::Queue(std::string answer) {
    Count(_serving, 0);
    _serving = 0;
    Count(0, answer.size());
    if (_output.empty())
        _output = std::move(answer);
    else
        _output.append(answer);
}

bool HttpConnection::Sent(std::size_t count) {
    _sent += count;
    if (_sent < _output.size()) return false;
    Count(_output.size(), 0);
    std::string().swap(_output);
    _sent = 0;
    return true;
}

}  // namespace zr::server
