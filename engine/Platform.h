// What the game asks of the device: its language as an English name ("German"),
// opening an address in the browser (http and https only), quitting.
#pragma once
#include <string>

namespace eng {

class Backend;

class Platform {
  public:
    std::string language = "English";

    // The backend that opens addresses (the world's); without one an accepted address
    // is only logged.
    void attach(Backend* backend) { backend_ = backend; }
    // Refuses and logs anything but an http or https address.
    bool openURL(const std::string& url);
    void quit();
    bool quitRequested() const { return quit_; }

  private:
    Backend* backend_ = nullptr;
    bool quit_ = false;
};

// True for a well-formed http:// or https:// address without control characters.
bool isWebAddress(const std::string& url);

}  // namespace eng
