// What the game asks of the device: its language as an English name ("German"),
// opening an address in the browser (http, https, a page file on this machine, or a page
// beside the game's own in a browser), quitting, and what assistive technology is told.
#pragma once
#include <optional>
#include <string>

#include "engine/Assistive.h"

namespace eng {

class Backend;

class Platform {
  public:
    std::string language = "English";

    // The backend that opens addresses (the world's); without one an accepted address
    // is only logged.
    void attach(Backend* backend) { backend_ = backend; }
    // Refuses and logs anything but an http or https address, a file:// address of a
    // page file that exists, or a relative page address (isPageName).
    bool openURL(const std::string& url);
    void quit();
    bool quitRequested() const { return quit_; }
    // Puts a text on the clipboard (the browser: its share sheet where it has one);
    // false when the device took none. The last text given is kept (tests read it).
    bool copyText(const std::string& text);
    const std::string& copiedText() const { return copied_; }
    // A copy taken earlier that the device then refused (the browser's clipboard answers
    // after the call): counted, so whoever said "copied" can take it back.
    void copyRefused() { ++copyRefusals_; }
    int copyRefusals() const { return copyRefusals_; }

    // Full screen, where the backend's window can have it (set by the backend):
    // `fullscreen` is how the window is now; a request is carried out by the backend
    // when it next reads its events.
    bool canFullscreen = false;
    bool fullscreen = false;
    void requestFullscreen(bool on) { fullscreenWanted_ = on; }
    // The request not yet carried out, taken by the backend.
    std::optional<bool> takeFullscreenRequest() {
        auto r = fullscreenWanted_;
        fullscreenWanted_.reset();
        return r;
    }

    // What the game tells a screen reader and offers to switch access (engine/Assistive).
    Assistive assistive;
    void announce(const std::string& text) { assistive.announce(text); }

  private:
    Backend* backend_ = nullptr;
    bool quit_ = false;
    std::string copied_;
    int copyRefusals_ = 0;
    std::optional<bool> fullscreenWanted_;
};

// True for a well-formed http:// or https:// address without control characters.
bool isWebAddress(const std::string& url);
// True for a file:// address of an existing .html or .htm file, with no control
// characters.
bool isLocalFileAddress(const std::string& url);
// True for a relative page address the browser resolves against the game's own page:
// letters, digits, '-', '_', '.' and '/' only, no "..", not starting with '/'.
bool isPageName(const std::string& url);
// The file:// address of an absolute path, bytes outside the safe set percent-encoded.
std::string fileAddress(const std::string& absolutePath);

}  // namespace eng
