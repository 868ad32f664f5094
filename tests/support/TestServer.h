// An HTTP server on 127.0.0.1 for the tests, on a free port, in its own thread. Replies
// are set per path; a stalled path holds its reply until the server stops. Every
// request is recorded.
#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class TestServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string type = "text/plain";
        bool stall = false;         // never answers while the server runs
        bool chunked = false;       // no Content-Length: the size shows only as it streams
        std::string location = "";  // a redirect
    };
    struct Seen {
        std::string method, path, body, contentType;
    };

    TestServer() {
        // The client must reach it directly, whatever proxy the machine names.
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        auto handle = [this](const httplib::Request& q, httplib::Response& r) { answer(q, r); };
        http_.Get(".*", handle);
        http_.Post(".*", handle);
        // One request per connection: a client that outlives the server never holds a
        // worker on an idle connection.
        http_.set_keep_alive_max_count(1);
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        // A stop() before the accept loop runs would be lost.
        while (!http_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        stopping_ = true;
        http_.stop();
        thread_.join();
    }

    void serve(const std::string& path, Reply reply) {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_[path] = std::move(reply);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<Seen> seen() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }
    size_t count(const std::string& path) const {
        size_t n = 0;
        for (const auto& s : seen())
            n += s.path == path;
        return n;
    }

  private:
    void answer(const httplib::Request& q, httplib::Response& r) {
        Reply reply;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            seen_.push_back({q.method, q.path, q.body, q.get_header_value("Content-Type")});
            auto it = replies_.find(q.path);
            if (it == replies_.end()) {
                r.status = 404;
                return;
            }
            reply = it->second;
        }
        while (reply.stall && !stopping_)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        r.status = reply.status;
        if (!reply.location.empty()) r.set_header("Location", reply.location);
        if (reply.chunked) {
            auto body = std::make_shared<std::string>(reply.body);
            r.set_chunked_content_provider(
                reply.type, [body](size_t offset, httplib::DataSink& sink) {
                    if (offset < body->size()) {
                        size_t n = std::min<size_t>(4096, body->size() - offset);
                        sink.write(body->data() + offset, n);
                    } else {
                        sink.done();
                    }
                    return true;
                });
        } else {
            r.set_content(reply.body, reply.type.c_str());
        }
    }

    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<Seen> seen_;
};

// Repeats `step` until `done` holds or five seconds of wall time have passed; a bound on
// a wait, not a timing check.
template <class Step, class Done>
bool pumpUntil(Step step, Done done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
