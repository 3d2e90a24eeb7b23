// The real transport: one libcurl multi handle driven without threads. Poll runs
// curl_multi_perform and reads finished transfers; TLS peers and host names are always verified.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/web/WebTransport.h"

typedef void CURLM;

namespace zr {

class CurlWebTransport : public WebTransport {
public:
    CurlWebTransport();
    ~CurlWebTransport() override;
    CurlWebTransport(const CurlWebTransport&) = delete;
    CurlWebTransport& operator=(const CurlWebTransport&) = delete;

    void Start(WebTransferId id, WebTransferRequest request, const WebClientSettings& settings) override;
    void Cancel(WebTransferId id) override;
    void Poll(const DoneCallback& done) override;
    void WaitForActivity(int milliseconds) override;
    std::size_t ActiveCount() const override { return _transfers.size(); }

    struct Transfer;

private:
    void Remove(WebTransferId id);

    CURLM* _multi = nullptr;
    std::unordered_map<WebTransferId, std::unique_ptr<Transfer>> _transfers;
    // Transfers curl refused to start; reported on the next poll like any other failure.
    std::vector<std::pair<WebTransferId, WebTransferResponse>> _refused;
};

}  // namespace zr
