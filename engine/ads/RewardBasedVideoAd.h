// The rewarded video: one object per ad layer (instance()), loaded with a request and a
// unit id. A video watched long enough reports its reward before it reports the close.
#pragma once
#include <string>

#include "engine/ads/AdUnit.h"
#include "engine/ads/Event.h"

namespace eng::ads {

struct Reward {
    std::string type;
    double amount = 0;
};

class RewardBasedVideoAd : public AdUnit {
  public:
    RewardBasedVideoAd() : AdUnit(AdFormat::RewardedVideo, "") {}

    // The running world's single rewarded-video object.
    static RewardBasedVideoAd& instance();

    void loadAd(const AdRequest& request, const std::string& unitId);
    void show() { present(); }

    Event<> onAdLoaded;
    Event<const std::string&> onAdFailedToLoad;
    Event<> onAdOpening;
    Event<const Reward&> onAdRewarded;
    Event<> onAdClosed;

  private:
    void loaded() override { onAdLoaded.emit(); }
    void failedToLoad(const std::string& reason) override { onAdFailedToLoad.emit(reason); }
    void opened() override { onAdOpening.emit(); }
    void dismissed(bool earned) override;
};

}  // namespace eng::ads
