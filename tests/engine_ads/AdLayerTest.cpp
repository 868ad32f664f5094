// Our advertising layer on a provider the test controls: loads fill after the
// provider's delay of real time, every event fires from the layer's update and never
// inside the call that caused it, a shown ad is spent, a rewarded video reports its
// reward before its close, banners come and go with their object, and what cannot
// fill says why.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ads/AdLayer.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardBasedVideoAd.h"
#include "engine/base/Log.h"
#include "tests/support/LogLines.h"

using namespace eng;
using namespace eng::ads;

namespace {

// Fills after `delay` seconds (never without one) and keeps what it was asked to show;
// the test closes a full-screen ad with close().
class ScriptedProvider : public AdProvider {
  public:
    // Read at each fillDelay call, so a test can change it between loads.
    std::optional<double> delay = 1.0;
    std::vector<std::string> shown;  // unit ids of full-screen ads, in order
    std::vector<int> banners;        // on screen now
    // The callback of the latest full-screen ad, empty until one is presented. Its argument says
    // whether a reward was earned.
    std::function<void(bool)> close;

    std::string name() const override { return "scripted"; }
    std::optional<double> fillDelay(AdFormat) const override { return delay; }
    // Nothing is dismissed here: the ad stays up until the test calls `close`, so the state in
    // between can be checked.
    void presentFullScreen(AdFormat, const std::string& unitId,
                           std::function<void(bool)> dismissed) override {
        shown.push_back(unitId);
        close = std::move(dismissed);
    }
    void presentBanner(int id, AdSize, AdPosition) override { banners.push_back(id); }
    void removeBanner(int id) override { std::erase(banners, id); }
};

class AdLayerTest : public ::testing::Test {
  protected:
    // The raw pointer is taken before the move because the layer then owns the provider; the tests
    // still need it to set delays and close ads.
    AdLayerTest() {
        auto p = std::make_unique<ScriptedProvider>();
        provider = p.get();
        AdLayer::of(world).setProvider(std::move(p));
        Log::clear();
    }
    ~AdLayerTest() override { Log::clear(); }
    // Adding 0.5 rounds to the nearest frame, as a bare int() would lose one whenever the product
    // falls just under a whole number. 1.1 s gives 66 frames, a little past the default one-second
    // fill.
    void seconds(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i)
            world.frame(1.0f / 60);
    }
    AdLayer& layer() { return AdLayer::of(world); }

    World world;
    ScriptedProvider* provider = nullptr;
    AdRequest request = AdRequest::Builder().addTestDevice(AdRequest::kTestDeviceSimulator).build();
};

TEST_F(AdLayerTest, AnInterstitialLoadsShowsClosesAndIsSpent) {
    auto ad = std::make_shared<InterstitialAd>("inter-unit");
    std::vector<std::string> events;
    ad->onAdLoaded.subscribe([&] { events.push_back("loaded"); });
    ad->onAdOpening.subscribe([&] { events.push_back("opening"); });
    ad->onAdClosed.subscribe([&] { events.push_back("closed"); });
    layer().fullScreenOpened.subscribe([&] { events.push_back("layer opened"); });
    layer().fullScreenClosed.subscribe([&] { events.push_back("layer closed"); });

    ad->show();  // nothing loaded: nothing happens
    EXPECT_TRUE(provider->shown.empty());
    ad->loadAd(request);
    EXPECT_EQ(ad->state(), AdUnit::State::Loading);
    EXPECT_EQ(ad->lastRequest().testDevices, request.testDevices);
    seconds(0.9f);
    EXPECT_FALSE(ad->isLoaded());
    seconds(0.2f);
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});

    ad->show();
    EXPECT_EQ(provider->shown, std::vector<std::string>{"inter-unit"});
    EXPECT_EQ(events.size(), 1u);  // opening comes from the next update
    // The layer counts as showing from the call to show(), a frame before the opening is reported.
    EXPECT_TRUE(layer().fullScreenShowing());
    // This update delivers "opening" and "layer opened", which makes three entries; close(false)
    // then adds none until the next frame.
    world.frame(1.0f / 60);
    ASSERT_TRUE(provider->close);
    provider->close(false);
    EXPECT_EQ(events.size(), 3u);  // closed comes from the next update too
    world.frame(1.0f / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "layer opened", "closed",
                                                "layer closed"}));
    EXPECT_FALSE(layer().fullScreenShowing());
    EXPECT_EQ(ad->state(), AdUnit::State::Idle);
    ad->show();  // spent: a new load is needed
    EXPECT_EQ(provider->shown.size(), 1u);
}

TEST_F(AdLayerTest, ARewardedVideoReportsItsRewardBeforeItsCloseOnlyWhenEarned) {
    for (bool earned : {true, false}) {
        SCOPED_TRACE(earned);
        // The layer holds the video beyond this pass, while the handlers refer to this pass's
        // `events`. They are removed at the end of the pass, or the next one would call into a
        // vector that is gone.
        RewardBasedVideoAd& video = layer().rewardBasedVideo();
        std::vector<std::string> events;
        int a = video.onAdRewarded.subscribe(
            [&](const Reward& r) { events.push_back("rewarded " + r.type); });
        int b = video.onAdClosed.subscribe([&] { events.push_back("closed"); });
        video.loadAd(request, "reward-unit");
        seconds(1.1f);
        // Without a loaded ad show() would present nothing, and `close` would be empty or left
        // over from the pass before.
        ASSERT_TRUE(video.isLoaded());
        video.show();
        world.frame(1.0f / 60);
        provider->close(earned);
        world.frame(1.0f / 60);
        // The provider passes only a bool, so the reward type "reward" comes from the layer's
        // side.
        const std::vector<std::string> want =
            earned ? std::vector<std::string>{"rewarded reward", "closed"}
                   : std::vector<std::string>{"closed"};
        EXPECT_EQ(events, want);
        video.onAdRewarded.unsubscribe(a);
        video.onAdClosed.unsubscribe(b);
    }
}

TEST_F(AdLayerTest, ABannerIsOnScreenFromItsFillUntilItsObjectGoes) {
    auto banner =
        std::make_shared<BannerView>("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
    banner->loadAd(request);
    EXPECT_TRUE(provider->banners.empty());
    // There is no call to show: the fill itself puts the banner on screen.
    seconds(1.1f);
    ASSERT_EQ(provider->banners.size(), 1u);
    EXPECT_FALSE(layer().fullScreenShowing());  // a banner is no full-screen ad
    // Dropping the last pointer takes the banner down at once, without a frame. This works only
    // while the layer does not itself keep the object alive.
    banner.reset();
    EXPECT_TRUE(provider->banners.empty());
}

TEST_F(AdLayerTest, WhatCannotFillSaysWhyOrWaitsForever) {
    struct Case {
        const char* name;
        std::optional<double> delay;
        std::string unitId;
        AdUnit::State after;
        std::string failure;  // "" for no failure event
    };
    // A missing id fails even though the provider would fill after 0.5 s. A provider with no delay
    // is not a failure: that load stays in Loading and reports nothing, even after 30 seconds.
    const Case cases[] = {
        {"no unit id", 0.5, "", AdUnit::State::Failed, "ad unit id not set"},
        {"a provider that never fills", std::nullopt, "inter-unit", AdUnit::State::Loading, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        provider->delay = c.delay;
        Log::clear();
        auto ad = std::make_shared<InterstitialAd>(c.unitId);
        std::vector<std::string> failures;
        bool loaded = false;
        ad->onAdFailedToLoad.subscribe([&](const std::string& why) { failures.push_back(why); });
        ad->onAdLoaded.subscribe([&] { loaded = true; });
        ad->loadAd(request);
        EXPECT_TRUE(failures.empty());  // never from inside the call
        seconds(30);
        EXPECT_EQ(ad->state(), c.after);
        EXPECT_FALSE(loaded);
        if (c.failure.empty()) {
            EXPECT_TRUE(failures.empty());
        } else {
            EXPECT_EQ(failures, std::vector<std::string>{c.failure});
            EXPECT_TRUE(testing_support::logHas({"Ad failed to load (interstitial)", c.failure}));
        }
    }
}

TEST(AdEvent, AHandlerRemovedDuringAnEmitIsNotCalled) {
    Event<int> event;
    std::vector<int> calls;
    // Declared ahead of the first handler, which captures it by reference and runs only after the
    // id has been stored.
    int second = 0;
    event.subscribe([&](int v) {
        calls.push_back(v);
        event.unsubscribe(second);
    });
    second = event.subscribe([&](int v) { calls.push_back(-v); });
    // In emit(3) the first handler records 3 and removes the second before its turn, so -3 is
    // missing. In emit(4) it records 4, and removing the same id again changes nothing.
    event.emit(3);
    event.emit(4);
    EXPECT_EQ(calls, (std::vector<int>{3, 4}));
    EXPECT_EQ(event.size(), 1u);
}

TEST(AdRequest, OnlyThirtyTwoHexDigitsNameATestDevice) {
    struct Case {
        std::string id;
        bool device;
    };
    // The ids have 32 digits, then 31, then 33, then 32 characters ending in a "g". Upper and
    // lower case letters both count as digits.
    for (const Case& c : {Case{"0123456789abcdefABCDEF0123456789", true},
                          Case{"0123456789abcdefABCDEF012345678", false},
                          Case{"0123456789abcdefABCDEF01234567890", false},
                          Case{"0123456789abcdefABCDEF012345678g", false},
                          Case{AdRequest::kTestDeviceSimulator, false}, Case{"", false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(isTestDeviceId(c.id), c.device);
    }
}

}  // namespace
