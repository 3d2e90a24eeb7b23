// One HTTP request of game code: a GET, a form POST or a picture download. Made by the factory
// functions, sent with SendWebRequest and finished by the engine's WebClient in a later frame's
// web-poll phase; a routine waits with `co_await WebRequest::Wait(request)`, or with its own
// `Until done{[r] { return r->isDone(); }}; co_await std::move(done);` (name the Until: GCC 12
// frees a capturing lambda twice when it is written inside the co_await). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/web/Texture2D.h"
#include "engine/web/WWWForm.h"
#include "engine/web/WebTransport.h"

namespace zr {

class WebClient;

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// "InProgress", "Success", ... for log lines.
const char* WebRequestResultName(WebRequestResult result);

class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Private {};

public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    // Sends the form's fields, in order, URL-encoded.
    static std::shared_ptr<WebRequest> Post(std::string url, const WWWForm& form);
    // Downloads a PNG or JPEG and decodes it into texture().
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    // Sends the request if it has not been sent yet, then waits until it is done.
    static Routine Wait(std::shared_ptr<WebRequest> request);

    WebRequest(Private, std::string method, std::string url, bool decodesTexture);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Total time-out in seconds for this request; 0 uses the client's setting. Read when sent.
    double timeout = 0;

    // Must come before SendWebRequest; a repeated name sends the header twice.
    void SetRequestHeader(std::string name, std::string value);
    // Hands the request to the engine's WebClient. A second call is logged and ignored.
    void SendWebRequest();
    // Stops a running request: it ends at once as a ConnectionError "Request aborted".
    void Abort();

    const std::string& url() const { return _transfer.url; }
    const std::string& method() const { return _transfer.method; }
    bool isSent() const { return _sent; }
    bool isDone() const { return _result != WebRequestResult::InProgress; }
    WebRequestResult result() const { return _result; }
    // Empty on success; the status line for a ProtocolError; the transport's text otherwise.
    const std::string& error() const { return _error; }
    // 0 until a response arrived.
    long responseCode() const { return _response.responseCode; }
    const std::string& text() const { return _response.body; }
    std::span<const std::uint8_t> data() const;
    // The decoded picture of a successful GetTexture; null otherwise.
    std::shared_ptr<const Texture2D> texture() const { return _texture; }
    // A response header by name, without regard to case; empty when absent.
    std::string GetResponseHeader(std::string_view name) const;

private:
    friend class WebClient;
    void Finish(WebTransferResponse response);
    void FinishWithError(std::string text);
    void DecodeTexture();

    WebTransferRequest _transfer;
    bool _decodesTexture = false;
    bool _sent = false;
    WebRequestResult _result = WebRequestResult::InProgress;
    std::string _error;
    WebTransferResponse _response;
    std::shared_ptr<const Texture2D> _texture;
    WebClient* _client = nullptr;  // set while running; the client clears it when it goes away
    WebTransferId _id = 0;
};

}  // namespace zr
