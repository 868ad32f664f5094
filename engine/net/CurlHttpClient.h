// The desktop's HTTP client, on libcurl's multi interface: at most a few connections at
// once, redirects followed only to http and https, the size cap and the timeout enforced
// by curl while the reply arrives.
#pragma once
#include <map>
#include <memory>

#include "engine/net/HttpClient.h"

namespace eng::net {

class CurlHttpClient : public HttpClient {
  public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    std::shared_ptr<const HttpTransfer> send(HttpRequest request) override;
    void cancel(const std::shared_ptr<const HttpTransfer>& transfer) override;
    void poll() override;
    size_t active() const override { return running_.size(); }

  private:
    struct Running;
    void done(void* easy, int code);

    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Running>> running_;
};

}  // namespace eng::net
