/*
 * Runs HTTP transfers on libcurl, which is opened with dlopen when the first client is made.
 * send() builds an easy handle and a Running record for it; poll() drives the handles and passes
 * ended ones to done(), which turns curl's result into an HttpResponse. running_ maps each handle
 * to its record, and curl holds raw pointers into that record, so a handle is cleaned up before
 * its record is erased. If libcurl or one of its functions is not there, multi_ stays null and
 * send() answers with a failed transfer.
 */
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/Platform.h"

namespace eng::net {

namespace {
// A handful of connections at a time, so a long list of icons cannot flood the network.
constexpr long kMaxConnections = 4;
constexpr long kMaxRedirects = 5;

// Every libcurl function the client calls, listed once for the table and its loading.
// clang-format off
#define PAIRLINK_CURL_FUNCTIONS(X)                                                          \
    X(global_init) X(multi_init) X(multi_setopt) X(multi_add_handle) X(multi_remove_handle) \
    X(multi_perform) X(multi_info_read) X(multi_cleanup) X(easy_init) X(easy_setopt)        \
    X(easy_getinfo) X(easy_strerror) X(easy_cleanup) X(slist_append) X(slist_free_all)
// clang-format on

// libcurl is loaded with the first client, not with the game: it and the TLS, Kerberos
// and LDAP libraries it needs take 5 MB of a running game's memory, and a build whose
// cross-promotion has no bundle sends no request at all.
struct Curl {
#define PAIRLINK_CURL_SLOT(f) decltype(&::curl_##f) f = nullptr;
    PAIRLINK_CURL_FUNCTIONS(PAIRLINK_CURL_SLOT)
#undef PAIRLINK_CURL_SLOT
    std::string error;  // why it is not there; empty when it is
};

template <typename F>
bool bind(void* lib, const char* name, F& f, std::string& error) {
    f = reinterpret_cast<F>(dlsym(lib, name));
    if (!f && error.empty()) error = std::string("libcurl lacks ") + name;
    return f != nullptr;
}

// Loaded once and kept to the end of the run (curl's global state lives in it).
const Curl& curl() {
    // A failed load is kept as well: later clients get the same error and nothing tries again.
    static const Curl c = [] {
        Curl c;
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            c.error = std::string("libcurl cannot be loaded: ") + (why ? why : "not found");
            return c;
        }
        bool all = true;
// The && stops at the first missing function, so error names that one and the slots after it stay
// null.
#define PAIRLINK_CURL_BIND(f) all = all && bind(lib, "curl_" #f, c.f, c.error);
        PAIRLINK_CURL_FUNCTIONS(PAIRLINK_CURL_BIND)
#undef PAIRLINK_CURL_BIND
        if (all && c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            c.error = "libcurl could not start";
            all = false;
        }
        if (!all) c.multi_init = nullptr;  // no client is made without every function
        return c;
    }();
    return c;
}
#undef PAIRLINK_CURL_FUNCTIONS

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}
}  // namespace

// What one transfer needs until its handle is cleaned up. curl keeps the addresses of this record,
// its errorText, headers and POST body, so it lives behind a unique_ptr and stays put when
// ownership moves into running_.
struct CurlHttpClient::Running {
    std::shared_ptr<HttpTransfer> transfer;
    HttpRequest request;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Running() {
        if (headers) curl().slist_free_all(headers);
    }

    // curl calls this for each piece of the reply; returning less than n makes it fail the
    // transfer. A reply of exactly maxBytes passes: with a cap of 1000 and 900 bytes held, a piece
    // of 100 is kept and one of 101 sets tooLarge, which done() reads to tell this from other
    // write errors.
    static size_t write(char* data, size_t size, size_t count, void* self) {
        auto* r = static_cast<Running*>(self);
        size_t n = size * count;
        if (r->body.size() + n > r->request.maxBytes) {
            r->tooLarge = true;
            return 0;  // aborts the transfer
        }
        r->body.append(data, n);
        return n;
    }
};

std::unique_ptr<HttpClient> HttpClient::make() {
    return std::make_unique<CurlHttpClient>();
}

CurlHttpClient::CurlHttpClient() {
    const Curl& c = curl();
    multi_ = c.multi_init ? c.multi_init() : nullptr;
    if (multi_) c.multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
}

CurlHttpClient::~CurlHttpClient() {
    if (!multi_) return;
    const Curl& c = curl();
    for (auto& [easy, r] : running_) {
        c.multi_remove_handle(multi_, easy);
        c.easy_cleanup(easy);
    }
    running_.clear();
    c.multi_cleanup(multi_);
}

std::shared_ptr<const HttpTransfer> CurlHttpClient::send(HttpRequest request) {
    if (!isWebAddress(request.url)) return failed("refused: not an http or https address");
    const Curl& c = curl();
    if (!multi_ && !c.error.empty()) return failed(c.error);
    CURL* easy = multi_ ? c.easy_init() : nullptr;
    if (!easy) return failed("the HTTP client could not start");
    auto transfer = std::make_shared<HttpTransfer>();

    auto r = std::make_unique<Running>();
    r->transfer = transfer;
    r->request = std::move(request);
    const HttpRequest& q = r->request;
    for (const auto& h : q.headers)
        r->headers = c.slist_append(r->headers, h.c_str());

    c.easy_setopt(easy, CURLOPT_URL, q.url.c_str());
    c.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // isWebAddress saw only the first address; this list is what holds redirect targets to http
    // and https.
    c.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    c.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    c.easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    c.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // 0 would mean no limit at all to curl.
    c.easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(q.timeoutSeconds * 1000)));
    // Lets curl stop early when the server announces too large a length; write() counts the bytes
    // of replies that announce none.
    c.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(q.maxBytes));
    c.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the cap counts decoded bytes
    c.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Running::write);
    c.easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    c.easy_setopt(easy, CURLOPT_ERRORBUFFER, r->errorText);
    if (r->headers) c.easy_setopt(easy, CURLOPT_HTTPHEADER, r->headers);
    if (q.method == "POST") {
        c.easy_setopt(easy, CURLOPT_POST, 1L);
        // The size is given apart, so a body with zero bytes in it goes out whole.
        c.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(q.body.size()));
        c.easy_setopt(easy, CURLOPT_POSTFIELDS, q.body.c_str());
    }
    // Adding only queues: the connection work starts at the next poll(). On failure the handle
    // goes first, then r frees the headers on return.
    if (c.multi_add_handle(multi_, easy) != CURLM_OK) {
        c.easy_cleanup(easy);
        return failed("the HTTP client could not queue the request");
    }
    running_[easy] = std::move(r);
    return transfer;
}

// Looks for the same transfer object; one that has finished or never started is not in running_,
// and nothing happens.
void CurlHttpClient::cancel(const std::shared_ptr<const HttpTransfer>& transfer) {
    for (auto it = running_.begin(); it != running_.end(); ++it)
        if (it->second->transfer == transfer) {
            curl().multi_remove_handle(multi_, it->first);
            curl().easy_cleanup(it->first);
            running_.erase(it);
            return;
        }
}

void CurlHttpClient::poll() {
    if (!multi_ || running_.empty()) return;
    const Curl& c = curl();
    int still = 0;
    c.multi_perform(multi_, &still);
    int left = 0;
    // done() removes the handle, which ends the life of m, so the handle and result are passed as
    // values.
    while (CURLMsg* m = c.multi_info_read(multi_, &left))
        if (m->msg == CURLMSG_DONE) done(m->easy_handle, int(m->data.result));
}

void CurlHttpClient::done(void* easy, int code) {
    auto it = running_.find(easy);
    if (it == running_.end()) return;
    Running& r = *it->second;
    HttpResponse out;
    const Curl& c = curl();
    long status = 0;
    c.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    out.status = status;
    auto result = CURLcode(code);
    // Checked first, because a stop by write() reaches here as a plain write error.
    if (r.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        out.error = "reply larger than " + std::to_string(r.request.maxBytes) + " bytes";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        out.error = "no reply within " + seconds(r.request.timeoutSeconds) + " s";
    } else if (result != CURLE_OK) {
        out.error = r.errorText[0] ? r.errorText : c.easy_strerror(result);
    } else if (status >= 400) {
        out.error = "HTTP " + std::to_string(status);
        out.body = std::move(r.body);  // what the server says of it
    } else {
        out.ok = true;
        out.body = std::move(r.body);
    }
    finish(*r.transfer, std::move(out));
    // The handle still points into the record here, so the record is erased last.
    c.multi_remove_handle(multi_, easy);
    c.easy_cleanup(easy);
    running_.erase(it);
}

}  // namespace eng::net
