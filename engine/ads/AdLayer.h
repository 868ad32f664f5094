// Our advertising SDK: one layer per world, set up on first use, with the "none"
// provider until another is set. Its update runs at the start of every frame, before
// the input; every ad event is fired from there, never from inside a game callback.
#pragma once
#include <memory>
#include <vector>

#include "engine/WorldService.h"
#include "engine/ads/AdProvider.h"
#include "engine/ads/AdUnit.h"
#include "engine/ads/Event.h"

namespace eng {
class World;
}

namespace eng::ads {

class RewardBasedVideoAd;

class AdLayer : public WorldService, public std::enable_shared_from_this<AdLayer> {
  public:
    explicit AdLayer(World& world);
    ~AdLayer() override;
    AdLayer(const AdLayer&) = delete;
    AdLayer& operator=(const AdLayer&) = delete;

    // The world's layer (its service).
    static AdLayer& of(World& world);
    // The running world's layer (made when missing).
    static AdLayer& current();

    void setProvider(std::unique_ptr<AdProvider> provider);
    AdProvider& provider() { return *provider_; }
    RewardBasedVideoAd& rewardBasedVideo() { return *reward_; }
    World& world() { return world_; }
    // Real time of the world, which the layer's delays count in.
    double now() const;

    // Any full-screen ad came on screen, and went away again.
    Event<> fullScreenOpened;
    Event<> fullScreenClosed;
    // A full-screen ad is on screen (from its show until it is dismissed).
    bool fullScreenShowing() const;

    // Fires the events that are due; run by the world every frame.
    void update();
    void beginFrame() override { update(); }
    double secondsUntilDue() const override;

  private:
    friend class AdUnit;
    void track(const std::shared_ptr<AdUnit>& unit);

    World& world_;
    std::unique_ptr<AdProvider> provider_;
    std::shared_ptr<RewardBasedVideoAd> reward_;
    std::vector<std::weak_ptr<AdUnit>> units_;
};

}  // namespace eng::ads
