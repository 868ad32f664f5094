/*
 * Builds GET and form POST requests for the clients to send, and makes the already failed transfer
 * they return when a request cannot start.
 */
#include "engine/net/HttpClient.h"

namespace eng::net {

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::postForm(std::string url,
                                  const std::vector<std::pair<std::string, std::string>>& fields) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    for (const auto& [name, value] : fields) {
        // Even an empty first field leaves "=" in the body, so this test is true from the second
        // field on.
        if (!r.body.empty()) r.body += '&';
        r.body += formEncode(name) + "=" + formEncode(value);
    }
    r.headers.push_back("Content-Type: application/x-www-form-urlencoded");
    return r;
}

std::string formEncode(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // unsigned keeps c >> 4 within 0 to 15 for bytes from 0x80 up. Escaping goes byte by byte: '&'
    // is 0x26 and gives "%26".
    for (unsigned char c : value) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '*') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::shared_ptr<HttpTransfer> HttpClient::failed(const std::string& why) {
    auto transfer = std::make_shared<HttpTransfer>();
    HttpResponse r;
    r.error = why;
    finish(*transfer, std::move(r));
    return transfer;
}

}  // namespace eng::net
