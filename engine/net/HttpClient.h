// The HTTP client: GET and form POST. Nothing blocks: send() only queues a transfer,
// and poll(), called from the frame loop, moves every transfer on and fills in the
// finished ones, so results are read on the main thread. Only http and https addresses
// are fetched (redirects included); a reply larger than the request's cap or slower
// than its timeout ends as an error. One thread only. Two clients implement it:
// CurlHttpClient (libcurl, the desktop) and FetchHttpClient (the browser's fetch, in a
// page); make() gives the one this build has.
#pragma once
#include <cstddef>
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
    std::string body;   // the reply; with an HTTP error status, what the server said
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
    HttpClient() = default;
    virtual ~HttpClient() = default;  // abandons whatever is still on its way
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of this build: libcurl on the desktop, fetch in a browser page.
    static std::unique_ptr<HttpClient> make();

    // Queues a request; an address that is not http(s) finishes at once with an error.
    virtual std::shared_ptr<const HttpTransfer> send(HttpRequest request) = 0;
    // Drops a transfer; it never finishes.
    virtual void cancel(const std::shared_ptr<const HttpTransfer>& transfer) = 0;
    // Moves every transfer on without waiting and finishes those that ended.
    virtual void poll() = 0;
    // Polls, then tells whether this transfer has finished: a routine waits on it with
    // `while (!client.finished(*t)) co_await NextFrame();`.
    bool finished(const HttpTransfer& transfer) {
        poll();
        return transfer.done();
    }
    // Transfers still on their way.
    virtual size_t active() const = 0;

  protected:
    // What implementations may do to a transfer: finish it, once.
    static void finish(HttpTransfer& transfer, HttpResponse response) {
        transfer.response_ = std::move(response);
        transfer.done_ = true;
    }
    // A transfer that failed before it started.
    static std::shared_ptr<HttpTransfer> failed(const std::string& why);
};

}  // namespace eng::net
