// A banner: made from a unit id, a size and a position; it appears once its load fills
// and stays until the object goes.
#pragma once
#include "engine/ads/AdUnit.h"
#include "engine/ads/Event.h"

namespace eng::ads {

class BannerView : public AdUnit {
  public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView() override;

    void loadAd(const AdRequest& request) { requestLoad(request); }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    Event<> onAdLoaded;
    Event<const std::string&> onAdFailedToLoad;

  private:
    void loaded() override;
    void failedToLoad(const std::string& reason) override { onAdFailedToLoad.emit(reason); }

    AdSize size_;
    AdPosition position_;
    int id_;
    bool onScreen_ = false;
};

}  // namespace eng::ads
