// An ad request: built once with the test devices that must only ever get test ads.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace eng::ads {

struct AdRequest {
    // The marker that stands for every simulator.
    static constexpr const char* kTestDeviceSimulator = "SIMULATOR";

    std::vector<std::string> testDevices;

    class Builder;
};

class AdRequest::Builder {
  public:
    Builder& addTestDevice(std::string id) {
        request_.testDevices.push_back(std::move(id));
        return *this;
    }
    AdRequest build() const { return request_; }

  private:
    AdRequest request_;
};

// A physical test device is named by 32 hex digits.
inline bool isTestDeviceId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

}  // namespace eng::ads
