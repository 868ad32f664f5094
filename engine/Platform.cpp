/*
 * Decides which addresses the game may open and passes the accepted ones to the backend. openURL
 * asks the three checks in turn and one yes is enough; the file check is the only one that looks
 * at the disk. Copied text goes to the backend too, while quitting only raises a flag for others
 * to read.
 */
#include "engine/Platform.h"

#include <cctype>
#include <filesystem>
#include <string>

#include "engine/Backend.h"
#include "engine/base/Log.h"

namespace eng {

bool isWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    size_t start = 0;
    if (lower.rfind("https://", 0) == 0)
        start = 8;
    else if (lower.rfind("http://", 0) == 0)
        start = 7;
    else
        return false;
    if (url.size() <= start) return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
    return true;
}

bool isLocalFileAddress(const std::string& url) {
    const std::string scheme = "file://";
    if (url.rfind(scheme, 0) != 0 || url.size() <= scheme.size() + 1) return false;
    // The third slash means an empty host, and it is also the first character of the path.
    if (url[scheme.size()] != '/') return false;
    std::string path;
    for (size_t i = scheme.size(); i < url.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (c < 0x21 || c == 0x7f) return false;
        // "%41" becomes "A" and i skips both digits; a % without two hex digits after it stays as
        // it is.
        if (c == '%' && i + 2 < url.size() &&
            std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
            int v = std::stoi(url.substr(i + 1, 2), nullptr, 16);
            if (v < 0x20 || v == 0x7f) return false;
            path += char(v);
            i += 2;
        } else {
            path += char(c);
        }
    }
    // A page, not any file: a browser shown /etc/passwd is no policy.
    std::string ext = std::filesystem::path(path).extension().string();
    if (ext != ".html" && ext != ".htm") return false;
    std::error_code ec;
    // With ec a failed lookup gives false instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

bool isPageName(const std::string& url) {
    if (url.empty() || url.front() == '/' || url.find("..") != std::string::npos) return false;
    for (unsigned char c : url)
        if (!std::isalnum(c) && c != '-' && c != '_' && c != '.' && c != '/') return false;
    return true;
}

std::string fileAddress(const std::string& absolutePath) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : absolutePath) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            // High four bits first, so a space (0x20) becomes "%20", which isLocalFileAddress
            // turns back.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool Platform::openURL(const std::string& url) {
    if (!isWebAddress(url) && !isLocalFileAddress(url) && !isPageName(url)) {
        Log::line("Refused to open address (only http, https or a page file): " + url);
        return false;
    }
    Log::line("open url " + url);
    // True means the address was accepted, even when no backend is attached.
    if (backend_) backend_->openURL(url);
    return true;
}

bool Platform::copyText(const std::string& text) {
    copied_ = text;
    return backend_ && backend_->copyText(text);
}

void Platform::quit() {
    quit_ = true;
}

}  // namespace eng
