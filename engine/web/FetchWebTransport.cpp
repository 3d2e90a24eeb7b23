/*
 * Runs HTTP transfers through the browser's fetch, by way of Emscripten. Start launches the
 * request and stores its Transfer; the browser later calls Finished, which copies the outcome into
 * that Transfer and marks it finished. Poll does no network work: it only gathers the finished
 * transfers and passes their responses on. Until Finished or Abort has run, fetch holds a raw
 * pointer to the Transfer, so a Transfer may be destroyed only after one of them.
 */
#include "engine/web/FetchWebTransport.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "engine/web/WebClient.h"

namespace zr {

std::unique_ptr<WebTransport> MakePlatformWebTransport() {
    return std::make_unique<FetchWebTransport>();
}

// The request must live as long as the fetch, since headerPointers and the POST data point into
// its strings.
struct FetchWebTransport::Transfer {
    WebTransferRequest request;
    std::vector<const char*> headerPointers;  // name, value, ..., nullptr: what fetch reads
    emscripten_fetch_t* fetch = nullptr;
    double startedMs = 0;
    std::size_t maxBodyBytes = 0;
    bool finished = false;
    WebTransferResponse response;
};

namespace {

// The browser refuses to let a page set these; asking only prints a warning in its console.
bool BrowserOwnsHeader(std::string_view name) {
    static constexpr std::string_view kOwned[] = {"accept-encoding", "user-agent", "connection",
                                                  "content-length",  "host",       "keep-alive",
                                                  "referer",         "cookie"};
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Header names ignore case, so the lower-cased copy is compared: "User-Agent" matches
    // "user-agent".
    return std::find(std::begin(kOwned), std::end(kOwned), lower) != std::end(kOwned);
}

WebHeaders ReadHeaders(emscripten_fetch_t* fetch, std::string& statusLine) {
    WebHeaders headers;
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return headers;
    // One byte more than the length, for the terminating zero that the call writes.
    std::string text(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
    std::string_view rest(text.c_str());
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        // A last line without a line break ends the loop: end is npos, line takes all that is left
        // and rest becomes empty.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    // fetch gives only the number and the text, so the line is put together here, as in "HTTP/1.1
    // 404 Not Found"; without a text the space is dropped as well.
    statusLine =
        "HTTP/1.1 " + std::to_string(fetch->status) + (fetch->statusText[0] ? " " : "") + fetch->statusText;
    return headers;
}

// Both ends of a transfer land here: a status (any) is a response, status 0 is the network's
// failure, told apart from a time-out by how long it ran.
void Finished(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<FetchWebTransport::Transfer*>(fetch->userData);
    if (!transfer) return;  // closed by Cancel: fetch frees itself
    WebTransferResponse& response = transfer->response;
    if (fetch->status == 0) {
        // With a time-out of 10 s, a failure after 9500 ms or more counts as a time-out and an
        // earlier one as a failed connection. The 5% margin allows for a browser that gives up
        // slightly early.
        const double ranMs = emscripten_get_now() - transfer->startedMs;
        response.transportError = ranMs >= transfer->request.timeoutSeconds * 1000.0 * 0.95
                                      ? "Timeout was reached"
                                      : "Couldn't connect to server";
    } else if (static_cast<std::size_t>(fetch->numBytes) > transfer->maxBodyBytes) {
        response.transportError = "Maximum file size exceeded";
    } else {
        // An error status such as 404 is a response too, with its headers and body; transportError
        // stays empty.
        response.responseCode = fetch->status;
        response.headers = ReadHeaders(fetch, response.statusLine);
        if (fetch->data && fetch->numBytes > 0)
            response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    // Only marks the end. The Transfer stays in the map until Poll collects it, so no callback of
    // the caller runs from inside the browser's event.
    transfer->finished = true;
    emscripten_fetch_close(fetch);
    // The fetch is closed now; clearing the pointer keeps Abort from closing it a second time.
    transfer->fetch = nullptr;
}

// A transfer still running is aborted; fetch calls its error handler then, which must find no owner.
void Abort(FetchWebTransport::Transfer& transfer) {
    if (!transfer.fetch) return;
    transfer.fetch->userData = nullptr;
    emscripten_fetch_close(transfer.fetch);
    transfer.fetch = nullptr;
}

}  // namespace

FetchWebTransport::~FetchWebTransport() {
    // Without this, a fetch ending later would write into a destroyed Transfer.
    for (auto& [id, transfer] : _transfers) Abort(*transfer);
}

void FetchWebTransport::Start(WebTransferId id, WebTransferRequest request,
                              const WebClientSettings& settings) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->maxBodyBytes = settings.maxBodyBytes;
    // Refers to the moved request, not the parameter, so the pointers taken below stay valid after
    // Start returns.
    const WebTransferRequest& r = transfer->request;
    for (const auto& [name, value] : r.headers) {
        if (BrowserOwnsHeader(name)) continue;
        transfer->headerPointers.push_back(name.c_str());
        transfer->headerPointers.push_back(value.c_str());
    }
    // fetch has no count of the headers and stops at this null, which is needed even when there
    // are none.
    transfer->headerPointers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // Copies at most one character less than the array holds; the zeros from attr_init then end
    // the string.
    std::strncpy(attr.requestMethod, r.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(settings.TimeoutFor(r.timeoutSeconds) * 1000.0);
    attr.requestHeaders = transfer->headerPointers.data();
    if (r.method == "POST") {
        attr.requestData = r.body.data();
        attr.requestDataSize = r.body.size();
    }
    attr.userData = transfer.get();
    attr.onsuccess = Finished;
    attr.onerror = Finished;
    transfer->startedMs = emscripten_get_now();
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, r.url.c_str());
    // Finished may already have run inside emscripten_fetch and closed the fetch. Storing the
    // pointer then would leave Abort a closed fetch to close again.
    if (!transfer->finished) transfer->fetch = fetch;  // a request refused at once has ended already
    _transfers.emplace(id, std::move(transfer));
}

void FetchWebTransport::Cancel(WebTransferId id) {
    auto it = _transfers.find(id);
    if (it == _transfers.end()) return;
    // Does nothing when the transfer has finished but was not polled yet; the erase then drops its
    // response, so done is not called for it.
    Abort(*it->second);
    _transfers.erase(it);
}

void FetchWebTransport::Poll(const DoneCallback& done) {
    std::vector<std::pair<WebTransferId, WebTransferResponse>> ended;
    for (auto it = _transfers.begin(); it != _transfers.end();) {
        if (!it->second->finished) {
            ++it;
            continue;
        }
        ended.emplace_back(it->first, std::move(it->second->response));
        it = _transfers.erase(it);
    }
    // Runs after the walk, with the ended transfers already out of the map, because a callback may
    // start or cancel transfers and so change the map.
    for (auto& [id, response] : ended) done(id, std::move(response));
}

}  // namespace zr
