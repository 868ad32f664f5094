/*
 * Finds the current layer's rewarded video, guards its reloads and reports its closing.
 */
#include "engine/ads/RewardBasedVideoAd.h"

#include "engine/ads/AdLayer.h"

namespace eng::ads {

RewardBasedVideoAd& RewardBasedVideoAd::instance() {
    return AdLayer::current().rewardBasedVideo();
}

void RewardBasedVideoAd::loadAd(const AdRequest& request, const std::string& unitId) {
    // Tested before requestLoad does, so that an ad loading or showing keeps its unit id.
    if (state() == State::Loading || state() == State::Showing) return;
    setUnitId(unitId);
    requestLoad(request);
}

void RewardBasedVideoAd::dismissed(bool earned) {
    if (earned) onAdRewarded.emit(Reward{"reward", 1});
    onAdClosed.emit();
}

}  // namespace eng::ads
