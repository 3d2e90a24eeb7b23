/*
 * Runs HTTP transfers on one libcurl multi handle, without threads. Start sets up an easy handle
 * and adds it to the multi handle, but nothing moves on the network until Poll drives curl, which
 * then calls OnHeader and OnBody to fill the Transfer's response. Poll collects the transfers that
 * ended, removes them and hands their responses to the callback. A transfer that could not start
 * waits in _refused and takes the same way out, so callers learn of failures from Poll alone.
 */
#include "engine/web/CurlWebTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/web/WebClient.h"

namespace zr {

// FetchWebTransport.cpp defines this same function, so a program can link only one of the two, and
// that choice decides the transport.
std::unique_ptr<WebTransport> MakePlatformWebTransport() {
    return std::make_unique<CurlWebTransport>();
}

// Held by unique_ptr so that its address stays put when the map rehashes: curl keeps raw pointers
// to it, to the request's body and to errorText.
struct CurlWebTransport::Transfer {
    WebTransferId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    WebTransferRequest request;  // owns the POST body curl reads from until the transfer ends
    WebTransferResponse response;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list. It must have left the
    // multi handle by then, which Remove sees to.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

// call_once also covers BlockingWebRequest, whose callers may build transports on several worker
// threads at once.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Rounds to the nearest millisecond with a floor of 1, because curl does not read 0 as a very
// short limit but as none or its default. So 2.5 gives 2500, and 0 or a negative number gives 1.
long Milliseconds(double seconds) {
    return static_cast<long>(std::max(seconds, 0.001) * 1000.0 + 0.5);
}

std::string TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    return std::string(line);
}

// curl passes decoded data, so the limit counts unpacked bytes. With a limit of 1000 and 900
// stored, a piece of 100 is kept and one of 101 ends the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<CurlWebTransport::Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.response.body.size() + bytes > transfer.maxBodyBytes) {
        transfer.bodyTooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

// Each response (a redirect, a 100 Continue, the final one) starts with its status line; only
// the last response's status and headers are kept.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& response = static_cast<CurlWebTransport::Transfer*>(user)->response;
    const size_t bytes = size * count;
    std::string line = TrimLineEnd(std::string_view(data, bytes));
    if (line.rfind("HTTP/", 0) == 0) {
        response.statusLine = line;
        response.headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        // Blanks after the colon are skipped; a header with nothing else there is kept with an
        // empty value.
        size_t start = line.find_first_not_of(" \t", colon + 1);
        response.headers.emplace_back(line.substr(0, colon),
                                      start == std::string::npos ? std::string() : line.substr(start));
    }
    // Any other count would make curl abort, so ignored lines are reported as consumed too.
    return bytes;
}

void SetCommonOptions(CURL* easy, CurlWebTransport::Transfer& t, const WebClientSettings& settings) {
    const double total = t.request.timeoutSeconds;
    // Connecting never gets more than the total: 10 s with a total of 4 s gives 4 s, and a setting
    // of 0 or less uses the total.
    const double connect =
        settings.connectTimeoutSeconds > 0 ? std::min(settings.connectTimeoutSeconds, total) : total;
    curl_easy_setopt(easy, CURLOPT_URL, t.request.url.c_str());
    // Lets Poll find the Transfer that belongs to a finished easy handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    // No signals: the main thread must not be interrupted by curl's resolver time-outs.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connect));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(total));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, settings.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every encoding curl can decode
    // Addresses come from remote data: follow redirects, but never to file:// or other schemes.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Ends the transfer early when the server announces a larger size; OnBody catches bodies of
    // unknown size and those that grow when decoded.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
}

void SetMethodAndHeaders(CURL* easy, CurlWebTransport::Transfer& t) {
    if (t.request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // curl does not copy the body, so it must stay unchanged in the Transfer until the end.
        // The explicit size lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
        // Small forms go in one round trip; no waiting for "100 Continue".
        t.headers = curl_slist_append(t.headers, "Expect:");
    }
    for (const auto& [name, value] : t.request.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    if (t.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
}

std::string ErrorText(const CurlWebTransport::Transfer& t, CURLcode code) {
    // OnBody's refusal comes back from curl as a general write error; the flag restores the real
    // cause.
    if (t.bodyTooLarge) return "Response body too large";
    return curl_easy_strerror(code);
}

}  // namespace

CurlWebTransport::CurlWebTransport() {
    InitCurlOnce();
    _multi = curl_multi_init();
}

CurlWebTransport::~CurlWebTransport() {
    while (!_transfers.empty()) Remove(_transfers.begin()->first);
    if (_multi) curl_multi_cleanup(_multi);
}

void CurlWebTransport::Start(WebTransferId id, WebTransferRequest request,
                             const WebClientSettings& settings) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    // The request reaches its final place before any option is set, because curl is given pointers
    // into it.
    transfer->request = std::move(request);
    transfer->maxBodyBytes = settings.maxBodyBytes;
    transfer->easy = curl_easy_init();
    if (!_multi || !transfer->easy) {
        _refused.emplace_back(id, WebTransferResponse{"Out of memory"});
        return;
    }
    SetCommonOptions(transfer->easy, *transfer, settings);
    SetMethodAndHeaders(transfer->easy, *transfer);
    if (CURLMcode code = curl_multi_add_handle(_multi, transfer->easy); code != CURLM_OK) {
        // Returning destroys the local Transfer with its easy handle and headers; only this entry
        // remains for the next Poll.
        _refused.emplace_back(id, WebTransferResponse{curl_multi_strerror(code)});
        return;
    }
    _transfers.emplace(id, std::move(transfer));
}

void CurlWebTransport::Cancel(WebTransferId id) {
    std::erase_if(_refused, [id](const auto& entry) { return entry.first == id; });
    Remove(id);
}

// Does nothing for an unknown id, so Poll can pass the ids of refused transfers too.
void CurlWebTransport::Remove(WebTransferId id) {
    auto it = _transfers.find(id);
    if (it == _transfers.end()) return;
    curl_multi_remove_handle(_multi, it->second->easy);
    _transfers.erase(it);
}

void CurlWebTransport::Poll(const DoneCallback& done) {
    // Taken out first, so a refusal added by a callback below waits for the next Poll.
    auto finished = std::move(_refused);
    _refused.clear();
    if (!_transfers.empty()) {
        int running = 0;
        curl_multi_perform(_multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            const CURLcode code = message->data.result;
            if (code == CURLE_OK)
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->response.responseCode);
            else
                t->response.transportError = ErrorText(*t, code);
            finished.emplace_back(t->id, std::move(t->response));
        }
        // Removing a handle invalidates its message, so this waits until the loop has read them
        // all. The responses were moved out before their Transfers are destroyed here.
        for (auto& entry : finished) Remove(entry.first);
    }
    // Callbacks run after the walk: they may start or cancel transfers.
    for (auto& [id, response] : finished) done(id, std::move(response));
}

void CurlWebTransport::WaitForActivity(int milliseconds) {
    if (_transfers.empty() || milliseconds <= 0) return;
    curl_multi_poll(_multi, nullptr, 0, milliseconds, nullptr);
}

}  // namespace zr
