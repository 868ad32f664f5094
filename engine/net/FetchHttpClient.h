// The HTTP client of a browser page, on the browser's fetch: the reply is read chunk by
// chunk and the request aborted once it passes the size cap; a timer aborts what is
// slower than the timeout. The browser follows redirects itself (only to http and
// https) and asks the server for CORS permission: an endpoint that does not grant it
// fails like an unreachable one. Results wait in the page until poll() takes them.
#pragma once
#include <map>
#include <memory>

#include "engine/net/HttpClient.h"

namespace eng::net {

class FetchHttpClient : public HttpClient {
  public:
    FetchHttpClient() = default;
    ~FetchHttpClient() override;

    std::shared_ptr<const HttpTransfer> send(HttpRequest request) override;
    void cancel(const std::shared_ptr<const HttpTransfer>& transfer) override;
    void poll() override;
    size_t active() const override { return running_.size(); }

  private:
    struct Running {
        std::shared_ptr<HttpTransfer> transfer;
        HttpRequest request;
    };
    std::map<int, Running> running_;  // by the page's request id
};

}  // namespace eng::net
