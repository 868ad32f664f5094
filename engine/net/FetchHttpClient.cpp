/*
 * Runs HTTP requests through fetch in the page's JavaScript and hands the outcomes to C++. send()
 * starts a request and gets an id; from then on the browser works by itself and fills an entry in
 * Module.plFetch. poll() asks pl_fetch_state about each id in running_, makes a string of the size
 * it reports, and pl_fetch_take copies the body there and deletes the entry. The words "size" and
 * "timeout" in an entry's error are a code between the two sides, which poll() turns into full
 * messages.
 */
#include "engine/net/FetchHttpClient.h"

#include <emscripten.h>

#include <cstdio>

#include "engine/Platform.h"

// The page keeps each request under an id: its AbortController while it runs, then its
// outcome (status, error text, body) until the client takes it.
// clang-format off
EM_JS(int, pl_fetch_start, (const char* method, const char* url, const char* body,
                            const char* headers, int maxBytes, int timeoutMs), {
    const reqs = Module.plFetch || (Module.plFetch = {next: 1, byId: {}});
    const id = reqs.next++;
    const ctl = new AbortController();
    const entry = {ctl: ctl, done: false, status: 0, error: "", body: null, why: ""};
    reqs.byId[id] = entry;
    const hdrs = {};
    UTF8ToString(headers).split("\n").forEach(function(h) {
        const at = h.indexOf(":");
        // Cuts at the first colon only: "X-Time: 10:30" gives the name X-Time and the value 10:30.
        // The empty piece after the last newline has no colon and is skipped.
        if (at > 0) hdrs[h.slice(0, at).trim()] = h.slice(at + 1).trim();
    });
    const m = UTF8ToString(method);
    const timer = setTimeout(function() { entry.why = "timeout"; ctl.abort(); }, timeoutMs);
    const end = function(error) {
        // The timer stops only here, so it covers reading the body too, not just the wait for the
        // headers.
        clearTimeout(timer);
        entry.error = error;
        entry.done = true;
    };
    fetch(UTF8ToString(url), {method: m, headers: hdrs, body: m === "POST" ? UTF8ToString(body) : undefined,
                              signal: ctl.signal, redirect: "follow", credentials: "omit"})
        .then(async function(r) {
            entry.status = r.status;
            const reader = r.body ? r.body.getReader() : null;
            const parts = [];
            let total = 0;
            while (reader) {
                const chunk = await reader.read();
                if (chunk.done) break;
                // Counts before keeping: with a cap of 100, pieces of 60 and 50 bytes make 110 and
                // end the request. The entry's body stays null then, so poll() sees a size of 0.
                total += chunk.value.length;
                if (total > maxBytes) {
                    entry.why = "size";
                    ctl.abort();
                    return end("size");
                }
                parts.push(chunk.value);
            }
            const all = new Uint8Array(total);
            let at = 0;
            parts.forEach(function(p) { all.set(p, at); at += p.length; });
            entry.body = all;
            end("");
        })
        .catch(function(e) { end(entry.why || String(e && e.message || e)); });
    return id;
});

// -1 while running; else the HTTP status (0 when none), the error text copied out.
EM_JS(int, pl_fetch_state, (int id, char* error, int errorSize, int* bodySize), {
    const entry = Module.plFetch.byId[id];
    if (!entry || !entry.done) return -1;
    stringToUTF8(entry.error, error, errorSize);
    HEAP32[bodySize >> 2] = entry.body ? entry.body.length : 0;
    return entry.status;
});

// body must have room for the size pl_fetch_state gave. The entry is deleted even when it has no
// body, or it would stay in the page.
EM_JS(void, pl_fetch_take, (int id, char* body), {
    const entry = Module.plFetch.byId[id];
    if (entry && entry.body) HEAPU8.set(entry.body, body);
    delete Module.plFetch.byId[id];
});

// An abort rejects the fetch later, and its handlers then write to an entry no longer in byId, so
// poll() never sees that result.
EM_JS(void, pl_fetch_abort, (int id), {
    const entry = Module.plFetch && Module.plFetch.byId[id];
    if (!entry) return;
    if (!entry.done) entry.ctl.abort();
    delete Module.plFetch.byId[id];
});
// clang-format on

namespace eng::net {

std::unique_ptr<HttpClient> HttpClient::make() {
    return std::make_unique<FetchHttpClient>();
}

FetchHttpClient::~FetchHttpClient() {
    for (auto& [id, r] : running_)
        pl_fetch_abort(id);
}

std::shared_ptr<const HttpTransfer> FetchHttpClient::send(HttpRequest request) {
    if (!isWebAddress(request.url)) return failed("refused: not an http or https address");
    std::string headers;
    for (const auto& h : request.headers)
        headers += h + "\n";
    // At least 1 ms: 0.0004 s would be cut to 0 and abort the request almost at once. 2.5 s gives
    // 2500.
    int timeoutMs = request.timeoutSeconds * 1000 < 1 ? 1 : int(request.timeoutSeconds * 1000);
    // The page side takes an int, so a cap above 1 << 30 bytes is held to that.
    int cap = request.maxBytes > size_t(1 << 30) ? 1 << 30 : int(request.maxBytes);
    int id = pl_fetch_start(request.method.c_str(), request.url.c_str(), request.body.c_str(),
                            headers.c_str(), cap, timeoutMs);
    auto transfer = std::make_shared<HttpTransfer>();
    running_[id] = {transfer, std::move(request)};
    return transfer;
}

void FetchHttpClient::cancel(const std::shared_ptr<const HttpTransfer>& transfer) {
    for (auto it = running_.begin(); it != running_.end(); ++it)
        if (it->second.transfer == transfer) {
            pl_fetch_abort(it->first);
            running_.erase(it);
            return;
        }
}

void FetchHttpClient::poll() {
    for (auto it = running_.begin(); it != running_.end();) {
        char error[256] = {};
        int size = 0;
        int status = pl_fetch_state(it->first, error, sizeof error, &size);
        if (status < 0) {
            ++it;
            continue;
        }
        const HttpRequest& q = it->second.request;
        // Failed requests come through here too, with size 0: the take is still needed to remove
        // their entry.
        std::string body(size_t(size), '\0');
        pl_fetch_take(it->first, body.data());
        HttpResponse out;
        out.status = status;
        std::string why = error;
        if (why == "size") {
            out.error = "reply larger than " + std::to_string(q.maxBytes) + " bytes";
        } else if (why == "timeout") {
            char s[32];
            std::snprintf(s, sizeof s, "%g", q.timeoutSeconds);
            out.error = std::string("no reply within ") + s + " s";
        } else if (!why.empty()) {
            out.error = why;
        } else if (status >= 400) {
            // fetch does not reject on a status such as 404, so HTTP errors arrive with an empty
            // why and are told by the status.
            out.error = "HTTP " + std::to_string(status);
            out.body = std::move(body);  // what the server says of it
        } else {
            out.ok = true;
            out.body = std::move(body);
        }
        finish(*it->second.transfer, std::move(out));
        it = running_.erase(it);
    }
}

}  // namespace eng::net
