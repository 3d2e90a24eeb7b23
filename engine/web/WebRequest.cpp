/*
 * Carries one HTTP request from its making to its result. A factory fills _transfer,
 * SendWebRequest hands a copy of it to the current engine's WebClient, and Finish stores the
 * answer and settles _result. Since isDone only compares _result with InProgress, a routine in
 * Wait goes on once Finish, FinishWithError or DecodeTexture has set another value. _sent never
 * returns to false, so an object serves for a single transfer.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/web/WebClient.h"

namespace zr {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so "Content" does not match "content-type".
    // The casts matter because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const char* WebRequestResultName(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress:
            return "InProgress";
        case WebRequestResult::Success:
            return "Success";
        case WebRequestResult::ConnectionError:
            return "ConnectionError";
        case WebRequestResult::ProtocolError:
            return "ProtocolError";
        case WebRequestResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Private{}, "GET", std::move(url), false);
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WWWForm& form) {
    auto request = std::make_shared<WebRequest>(Private{}, "POST", std::move(url), false);
    // Encoded here, so changes made to the form afterwards do not reach the request.
    request->_transfer.body = form.Encode();
    request->SetRequestHeader("Content-Type", WWWForm::kContentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    return std::make_shared<WebRequest>(Private{}, "GET", std::move(url), true);
}

Routine WebRequest::Wait(std::shared_ptr<WebRequest> request) {
    if (!request) co_return;
    // A request aborted before it was sent counts as sent, so it is not started here and the wait
    // ends with its abort result.
    if (!request->isSent()) request->SendWebRequest();
    // Named first: GCC 12 destroys a capturing lambda twice when it is built inside the
    // co_await expression itself.
    Until done{[request] { return request->isDone(); }};
    co_await std::move(done);
}

WebRequest::WebRequest(Private, std::string method, std::string url, bool decodesTexture)
    : _decodesTexture(decodesTexture) {
    _transfer.method = std::move(method);
    _transfer.url = std::move(url);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (_sent) {
        Log::Warning("[WebRequest::SetRequestHeader] Request already sent: " + _transfer.url);
        return;
    }
    _transfer.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SendWebRequest() {
    if (_sent) {
        Log::Warning("[WebRequest::SendWebRequest] Request already sent: " + _transfer.url);
        return;
    }
    // Set before the hand-over, so a second call is refused even when this one fails for want of
    // an engine.
    _sent = true;
    if (!Engine::HasCurrent()) {
        FinishWithError("No engine to send the request");
        return;
    }
    // The shared pointer lets the client keep the request alive while it runs, even if game code
    // drops its own.
    Engine::Current().Service<WebClient>().Send(shared_from_this(), _transfer);
}

void WebRequest::Abort() {
    if (isDone()) return;
    auto self = shared_from_this();  // the client may hold the last reference
    if (_client) _client->Cancel(*this);
    // Also set for a request that was never sent, so a later SendWebRequest or Wait cannot start
    // it.
    _sent = true;
    FinishWithError("Request aborted");
}

// The span points into the stored body, so it must not outlive the request.
std::span<const std::uint8_t> WebRequest::data() const {
    const auto& body = _response.body;
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : _response.headers)
        if (EqualsIgnoreCase(key, name)) return value;
    // An absent header and one with an empty value look the same to the caller.
    return {};
}

void WebRequest::Finish(WebTransferResponse response) {
    _client = nullptr;
    _response = std::move(response);
    // Tested before the code: a failed transfer may still have code 0, which the next branch would
    // report as a ProtocolError. By that branch 204 is a success while 304 and 404 are errors, and
    // 404 without a status line reads "HTTP/1.1 404". The body stays readable in either case.
    if (!_response.transportError.empty()) {
        _result = WebRequestResult::ConnectionError;
        _error = _response.transportError;
    } else if (_response.responseCode < 200 || _response.responseCode > 299) {
        _result = WebRequestResult::ProtocolError;
        _error = _response.statusLine.empty() ? "HTTP/1.1 " + std::to_string(_response.responseCode)
                                              : _response.statusLine;
    } else if (_decodesTexture) {
        DecodeTexture();
    } else {
        _result = WebRequestResult::Success;
    }
}

void WebRequest::FinishWithError(std::string text) {
    _client = nullptr;
    _result = WebRequestResult::ConnectionError;
    _error = std::move(text);
}

void WebRequest::DecodeTexture() {
    auto picture = std::make_shared<Texture2D>();
    std::string reason;
    if (picture->LoadImage(data(), &reason)) {
        _texture = std::move(picture);
        _result = WebRequestResult::Success;
    } else {
        _result = WebRequestResult::DataProcessingError;
        _error = reason;
    }
}

}  // namespace zr
