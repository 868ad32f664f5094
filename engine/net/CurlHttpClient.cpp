#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "engine/Platform.h"

namespace eng::net {

namespace {
// A handful of connections at a time, so a long list of icons cannot flood the network.
constexpr long kMaxConnections = 4;
constexpr long kMaxRedirects = 5;

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}
}  // namespace

struct CurlHttpClient::Running {
    std::shared_ptr<HttpTransfer> transfer;
    HttpRequest request;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Running() {
        if (headers) curl_slist_free_all(headers);
    }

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
    globalInit();
    multi_ = curl_multi_init();
    if (multi_) curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [easy, r] : running_) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }
    running_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

std::shared_ptr<const HttpTransfer> CurlHttpClient::send(HttpRequest request) {
    if (!isWebAddress(request.url)) return failed("refused: not an http or https address");
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) return failed("the HTTP client could not start");
    auto transfer = std::make_shared<HttpTransfer>();

    auto r = std::make_unique<Running>();
    r->transfer = transfer;
    r->request = std::move(request);
    const HttpRequest& q = r->request;
    for (const auto& h : q.headers)
        r->headers = curl_slist_append(r->headers, h.c_str());

    curl_easy_setopt(easy, CURLOPT_URL, q.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // 0 would mean no limit at all to curl.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(q.timeoutSeconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(q.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the cap counts decoded bytes
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Running::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->errorText);
    if (r->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, r->headers);
    if (q.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(q.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, q.body.c_str());
    }
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        return failed("the HTTP client could not queue the request");
    }
    running_[easy] = std::move(r);
    return transfer;
}

void CurlHttpClient::cancel(const std::shared_ptr<const HttpTransfer>& transfer) {
    for (auto it = running_.begin(); it != running_.end(); ++it)
        if (it->second->transfer == transfer) {
            curl_multi_remove_handle(multi_, it->first);
            curl_easy_cleanup(it->first);
            running_.erase(it);
            return;
        }
}

void CurlHttpClient::poll() {
    if (!multi_ || running_.empty()) return;
    int still = 0;
    curl_multi_perform(multi_, &still);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &left))
        if (m->msg == CURLMSG_DONE) done(m->easy_handle, int(m->data.result));
}

void CurlHttpClient::done(void* easy, int code) {
    auto it = running_.find(easy);
    if (it == running_.end()) return;
    Running& r = *it->second;
    HttpResponse out;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    out.status = status;
    auto result = CURLcode(code);
    if (r.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        out.error = "reply larger than " + std::to_string(r.request.maxBytes) + " bytes";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        out.error = "no reply within " + seconds(r.request.timeoutSeconds) + " s";
    } else if (result != CURLE_OK) {
        out.error = r.errorText[0] ? r.errorText : curl_easy_strerror(result);
    } else if (status >= 400) {
        out.error = "HTTP " + std::to_string(status);
    } else {
        out.ok = true;
        out.body = std::move(r.body);
    }
    finish(*r.transfer, std::move(out));
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    running_.erase(it);
}

}  // namespace eng::net
