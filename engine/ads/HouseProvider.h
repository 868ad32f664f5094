// Our own ads, for the desktop game and for tests: every request fills after a short
// delay of real time; a full-screen ad is a canvas panel over everything with a close
// button, a banner a strip across the bottom (or top) that lets taps through. The panel
// and the strip survive scene loads, as an SDK's views float above the game.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ads/AdProvider.h"

namespace eng {
class World;
}

namespace eng::ads {

struct HouseSettings {
    double fillDelay = 1.0;    // seconds of real time from a request to a filled ad
    double rewardAfter = 5.0;  // a rewarded video kept open this long earns its reward
    std::string panelImage;    // packaged images; empty: plain rectangles
    std::string closeImage;
    std::string tag = "Advertisement";  // says what the panel is
    std::string title = "Pairlink";
    std::string text = "Match the pairs before the clock runs out!";
    std::string rewardText = "Stay a few seconds for your reward";
    std::string bannerText = "Pairlink - match the pairs!";
    int sortingOrder = 1000;
    // Given the panel and each banner strip once their texts are on (the game keeps
    // those readable in its own way).
    std::function<void(GameObject*)> dress;
};

class HouseProvider : public AdProvider {
  public:
    static constexpr const char* kPanel = "house_ad";
    static constexpr const char* kClose = "house_ad_close";
    static constexpr const char* kBanner = "house_banner";

    HouseProvider(World& world, HouseSettings settings);

    std::string name() const override { return "house"; }
    std::optional<double> fillDelay(AdFormat) const override { return settings_.fillDelay; }
    void presentFullScreen(AdFormat format, const std::string& unitId,
                           std::function<void(bool earned)> dismissed) override;
    void presentBanner(int bannerId, AdSize size, AdPosition position) override;
    void removeBanner(int bannerId) override;

    // Height of a smart banner on a screen of that height, in pixels.
    static float smartBannerHeight(int screenHeight);

  private:
    World& world_;
    HouseSettings settings_;
    std::map<int, Ref<GameObject>> banners_;
};

}  // namespace eng::ads
