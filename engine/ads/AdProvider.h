// Where ads come from: the layer asks its provider how long a request takes to fill and
// has it put filled ads on screen. "none" never fills anything.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng::ads {

enum class AdFormat { Banner, Interstitial, RewardedVideo };
enum class AdSize { SmartBanner };
enum class AdPosition { Top, Bottom };

class AdProvider {
  public:
    virtual ~AdProvider() = default;
    virtual std::string name() const = 0;
    // Seconds of real time from a request to a filled ad; none: it never fills.
    virtual std::optional<double> fillDelay(AdFormat format) const = 0;
    // Puts a filled full-screen ad on screen; `dismissed(earned)` runs when the player
    // closes it (earned: a rewarded video was watched long enough).
    virtual void presentFullScreen(AdFormat format, const std::string& unitId,
                                   std::function<void(bool earned)> dismissed) = 0;
    // Shows a filled banner until removeBanner with the same id.
    virtual void presentBanner(int bannerId, AdSize size, AdPosition position) = 0;
    virtual void removeBanner(int bannerId) = 0;
};

// The desktop default: nothing ever loads, so nothing is ever shown.
class NoneProvider : public AdProvider {
  public:
    std::string name() const override { return "none"; }
    std::optional<double> fillDelay(AdFormat) const override { return std::nullopt; }
    void presentFullScreen(AdFormat, const std::string&, std::function<void(bool)>) override {}
    void presentBanner(int, AdSize, AdPosition) override {}
    void removeBanner(int) override {}
};

}  // namespace eng::ads
