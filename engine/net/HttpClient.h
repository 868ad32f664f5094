// The HTTP client: GET and form POST on libcurl's multi interface. Nothing blocks:
// send() only queues a transfer, and poll(), called from the frame loop, moves every
// transfer on and fills in the finished ones, so results are read on the main thread.
// Only http and https addresses are fetched (redirects included); a reply larger than
// the request's cap or slower than its timeout ends as an error. One thread only.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng::net {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::string body;
    std::vector<std::string> headers;  // "Name: value"
    size_t maxBytes = 1 << 20;         // larger replies are dropped
    double timeoutSeconds = 10;        // the whole transfer, connecting included

    static HttpRequest get(std::string url);
    // A web form (application/x-www-form-urlencoded) with the fields in order.
    static HttpRequest postForm(std::string url,
                                const std::vector<std::pair<std::string, std::string>>& fields);
};

struct HttpResponse {
    bool ok = false;
    long status = 0;    // HTTP status, 0 when none arrived
    std::string error;  // why it failed; empty when ok
    std::string body;
};

// One request on its way; done() turns true once, in a poll().
class HttpTransfer {
  public:
    bool done() const { return done_; }
    const HttpResponse& response() const { return response_; }

  private:
    friend class HttpClient;
    bool done_ = false;
    HttpResponse response_;
};

// Percent-encoding of a form value (spaces as '+').
std::string formEncode(const std::string& value);

class HttpClient {
  public:
    HttpClient();
    ~HttpClient();  // abandons whatever is still on its way
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a request; an address that is not http(s) finishes at once with an error.
    std::shared_ptr<const HttpTransfer> send(HttpRequest request);
    // Drops a transfer; it never finishes.
    void cancel(const std::shared_ptr<const HttpTransfer>& transfer);
    // Moves every transfer on without waiting and finishes those that ended.
    void poll();
    // Polls, then tells whether this transfer has finished: a routine waits on it with
    // `while (!client.finished(*t)) co_await NextFrame();`.
    bool finished(const HttpTransfer& transfer) {
        poll();
        return transfer.done();
    }
    size_t active() const { return running_.size(); }

  private:
    struct Running;
    void finish(void* easy, int code);

    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Running>> running_;
};

}  // namespace eng::net
