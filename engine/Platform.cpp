/*
 * Checks an address before handing it to the backend, and keeps the quit request as a flag for
 * others to poll.
 */
#include "engine/Platform.h"

#include <cctype>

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

bool Platform::openURL(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::line("Refused to open address (only http and https): " + url);
        return false;
    }
    Log::line("open url " + url);
    // True means the address was accepted, not that a browser opened.
    if (backend_) backend_->openURL(url);
    return true;
}

void Platform::quit() {
    quit_ = true;
}

}  // namespace eng
