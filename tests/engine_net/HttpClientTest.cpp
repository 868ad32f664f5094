// The HTTP client against a real server on 127.0.0.1: the form it posts, replies, and
// every way a request can fail (status, size cap, slow server, refused addresses); and
// libcurl loaded only with the first client.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/net/CurlHttpClient.h"
#include "tests/support/TestServer.h"

using eng::net::CurlHttpClient;
using eng::net::HttpRequest;
using eng::net::HttpResponse;
using testing_support::pumpUntil;
using testing_support::TestServer;

namespace {

bool curlLoaded() {
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (lib) dlclose(lib);
    return lib != nullptr;
}

// A game that sends no request never maps libcurl and what it brings (5 MB).
TEST(HttpClientLoading, LibcurlComesWithTheFirstClient) {
    if (curlLoaded()) GTEST_SKIP() << "a client was made earlier in this process";
    {
        CurlHttpClient client;
        EXPECT_TRUE(curlLoaded());
    }
    EXPECT_TRUE(curlLoaded());  // kept: its global state lives in it
}

class HttpClientTest : public ::testing::Test {
  protected:
    HttpResponse run(HttpRequest q) {
        auto t = client.send(std::move(q));
        EXPECT_TRUE(pumpUntil([&] { client.poll(); }, [&] { return t->done(); }));
        return t->response();
    }

    TestServer server;
    CurlHttpClient client;
};

TEST_F(HttpClientTest, PostsAFormAndReadsTheReply) {
    server.serve("/crossprom/returnapp.php", {200, "[]", "application/json"});
    auto q = HttpRequest::postForm(server.url("/crossprom/returnapp.php"),
                                   {{"id", "org.pairlink a&b=c/é"}});
    HttpResponse r = run(q);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "[]");
    ASSERT_EQ(server.seen().size(), 1u);
    auto seen = server.seen()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "id=org.pairlink+a%26b%3Dc%2F%C3%A9");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, FailuresEndWithAReason) {
    std::string big(5000, 'x');
    server.serve("/missing", {404, "no"});
    server.serve("/big", {200, big});
    server.serve("/big-chunked", {200, big, "text/plain", false, true});
    server.serve("/slow", {200, "late", "text/plain", true});
    server.serve("/to-file", {302, "", "text/plain", false, false, "file:///etc/passwd"});
    struct Case {
        std::string url;
        std::string error;  // the start of it; empty: any
    } cases[] = {
        {server.url("/missing"), "HTTP 404"},
        {server.url("/big"), "reply larger than 1000 bytes"},
        {server.url("/big-chunked"), "reply larger than 1000 bytes"},
        {server.url("/slow"), "no reply within 0.2 s"},
        {server.url("/to-file"), ""},
        {"http://127.0.0.1:1/closed", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto q = HttpRequest::get(c.url);
        q.maxBytes = 1000;
        q.timeoutSeconds = 0.2;
        HttpResponse r = run(q);
        EXPECT_FALSE(r.ok);
        // An error status keeps what the server said; no other failure has a body.
        EXPECT_EQ(r.body, c.error == "HTTP 404" ? "no" : "");
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
    }
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)",
                            "gopher://127.0.0.1/", "", "http://"}) {
        SCOPED_TRACE(url);
        auto t = client.send(HttpRequest::get(url));
        ASSERT_TRUE(t->done());  // at once, nothing sent
        EXPECT_EQ(t->response().error, "refused: not an http or https address");
    }
    EXPECT_EQ(client.active(), 0u);
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(HttpClientTest, SendingNeverWaitsForTheServer) {
    server.serve("/slow", {200, "late", "text/plain", true});
    auto t = client.send(HttpRequest::get(server.url("/slow")));
    client.poll();
    EXPECT_FALSE(t->done());
    client.cancel(t);
    EXPECT_EQ(client.active(), 0u);
    client.poll();
    EXPECT_FALSE(t->done());
}

}  // namespace
