// A full-screen interstitial: load, ask whether it is loaded, show, and hear when the
// player closes it. A shown interstitial is spent; showing another needs a new load.
#pragma once
#include "engine/ads/AdUnit.h"
#include "engine/ads/Event.h"

namespace eng::ads {

class InterstitialAd : public AdUnit {
  public:
    explicit InterstitialAd(std::string unitId)
        : AdUnit(AdFormat::Interstitial, std::move(unitId)) {}

    void loadAd(const AdRequest& request) { requestLoad(request); }
    // Shows it when loaded; otherwise nothing happens.
    void show() { present(); }

    Event<> onAdLoaded;
    Event<const std::string&> onAdFailedToLoad;
    Event<> onAdOpening;
    Event<> onAdClosed;

  private:
    void loaded() override { onAdLoaded.emit(); }
    void failedToLoad(const std::string& reason) override { onAdFailedToLoad.emit(reason); }
    void opened() override { onAdOpening.emit(); }
    void dismissed(bool) override { onAdClosed.emit(); }
};

}  // namespace eng::ads
