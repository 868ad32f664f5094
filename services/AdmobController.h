// The game's contact with advertising: a banner at the bottom for the whole run, an
// interstitial at screen transitions out of the level-end and pause overlays at most
// once per cool-down of real time, and the rewarded video behind a call with a result
// callback. One controller per run: it survives scene loads, and a later one destroys
// itself at once. The ad layer fires its events at the start of a frame; reward results
// reach the caller from a routine at the end of a frame, never from inside an ad event.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/HouseProvider.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardBasedVideoAd.h"

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class AdmobController : public eng::ComponentT<AdmobController> {
  public:
    // Settings of the build (scene data from the services config).
    std::string bannerId;
    std::string interId;
    std::string rewardId;
    float timeoutAds = 20;
    std::vector<std::string> testDevices;  // physical test devices, 32 hex digits each
    std::string provider = "none";         // "none" or "house"
    eng::ads::HouseSettings house;

    std::shared_ptr<eng::ads::InterstitialAd> interstitial;
    std::shared_ptr<eng::ads::BannerView> bannerView;
    eng::ads::RewardBasedVideoAd* rewardBasedVideo = nullptr;
    std::function<void(ShowResult)> callback;
    std::function<void()> rewardEvent;
    static inline eng::Ref<AdmobController> instance;
    bool timeout = true;

    // A screen transition: shows an interstitial when the cool-down allows. Without a
    // controller in the run there is nothing to show.
    static void SceneLoading();
    // Shows the interstitial if one is loaded and starts the cool-down.
    void Show();
    // Show() after that many seconds of real time; at once when not above 0.
    void Show(float time);
    // Shows the rewarded video; `callback` gets its outcome at the end of a frame.
    static void ShowReward(std::function<void(ShowResult)> callback);
    static bool isRewardLoaded();

    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    // A new request carrying the simulator and the configured test devices.
    static eng::ads::AdRequest adRequest();

    void awake() override;
    void start() override;
    void onDestroy() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    eng::Routine coolDown();
    eng::Routine showLater(float time);
    eng::Routine dispatch();

    int rewardedSub_ = 0, closedSub_ = 0;
};
