// The advertising controller on our ad layer: interstitials at transitions with a
// cool-down of real time, one controller per run, rewarded-video outcomes delivered at
// the end of a frame, and the house provider's panel, banner and close button.
#include "engine/RectTransform.h"
#include "engine/ads/AdLayer.h"
#include "scenes/ServicesScene.h"
#include "services/AdmobController.h"
#include "services/OnFullScreenBannerShowHandler.h"
#include "services/ServiceConfig.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/Taps.h"

using namespace eng;
using testing_support::Board;

namespace {

// Counts the frames its object has ticked, so a callback can tell where in a frame it runs.
class FrameProbe : public ComponentT<FrameProbe> {
  public:
    // Starts at a value that is no frame's number, so a callback that runs before the first tick
    // is not mistaken for one after it.
    long long lastTick = -1;
    void update() override { lastTick = world().time.frameCount; }
};

// Loads a scene with the services into the fixture's world and drives the adverts frame by frame.
// A test changes `config` first and calls start() afterwards, because start() hands the settings
// over before the scene that reads them is loaded. Whether an advert came up is seen in two ways:
// `opened` counts every full-screen opening, and panel() finds the house panel while it is on
// screen.
class AdsTest : public testing_support::GameScreenTest {
  protected:
    AdsTest() {
        World::registerScene("Services", [](World& w) { scene::addServices(w); });
        config.ads.provider = "house";
        // Three different ids, so a test can tell which unit a request was made for.
        config.ads.bannerId = "banner-unit";
        config.ads.interId = "inter-unit";
        config.ads.rewardId = "reward-unit";
        // The delays behind the waits in the tests: 0.6 s is just past this fill delay, and 3.1 s
        // just past the time a rewarded video must stay open.
        config.ads.houseFillDelay = 0.5;
        config.ads.houseRewardAfter = 3;
        store().setInt(Keys::policy_accept, 1);  // no consent dialog in the way
        AdLayerEvents();
    }
    // ServiceConfig::use() sets state that outlives the fixture, so it is reset here for the next
    // test.
    ~AdsTest() override { ServiceConfig::reset(); }

    void AdLayerEvents() {
        // Subscribed from the constructor, before any controller exists, so the first opening is
        // counted too.
        ads::AdLayer::of(world).fullScreenOpened.subscribe([this] { ++opened; });
    }
    AdmobController* start() {
        ServiceConfig::use(config);
        world.loadSceneNow("Services");
        frames(1);
        return controller();
    }
    AdmobController* controller() { return require(AdmobController::instance.get(), "ads"); }
    // Takes a frame as 1/60 s and rounds to the nearest whole frame: 0.6 s gives 36 frames and
    // 19.8 s gives 1188. Without the added half, a product just under a whole number would lose a
    // frame.
    void realSeconds(float s) { frames(int(s * 60 + 0.5f)); }
    GameObject* panel() { return world.find(ads::HouseProvider::kPanel); }
    void tapCanvas(const char* name) {
        // The tap is only queued here; the frame that follows delivers it.
        testing_support::queueCanvasTap(world, name);
        frames(1);
    }
    void closePanel() {
        tapCanvas(ads::HouseProvider::kClose);
        // A second frame after the one that delivered the tap, so callers look at the state once
        // the close has run through.
        frames(1);
    }

    ServiceConfig config;
    int opened = 0;
};

TEST_F(AdsTest, TwoTransitionsFiveSecondsApartShowOneAdvert) {
    AdmobController* ads = start();
    realSeconds(0.6f);
    ASSERT_TRUE(ads->interstitial->isLoaded());
    AdmobController::SceneLoading();
    frames(1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(panel());
    closePanel();
    // Longer than the fill delay and shorter than the cool-down, so only the cool-down can stop
    // the next advert.
    realSeconds(5);
    ASSERT_TRUE(ads->interstitial->isLoaded());  // a fresh one is ready, yet...
    AdmobController::SceneLoading();
    frames(1);
    EXPECT_EQ(opened, 1);  // ...the cool-down holds it back
    EXPECT_FALSE(panel());
    // With the 5 s before it this makes just over 20 s since the first advert, which is past the
    // cool-down.
    realSeconds(15);
    AdmobController::SceneLoading();
    frames(1);
    EXPECT_EQ(opened, 2);
}

TEST_F(AdsTest, TheCoolDownCountsRealTimeWhilePaused) {
    AdmobController* ads = start();
    realSeconds(0.6f);
    // Stops game time altogether; a cool-down measured in it would never end.
    world.time.timeScale = 0;
    double paused = world.time.time;
    AdmobController::SceneLoading();
    // `timeout` reads true when an advert may be shown and false while the cool-down runs.
    EXPECT_FALSE(ads->timeout);
    // 19.8 s is still inside the cool-down and the next 0.3 s reach 20.1 s, so the pair of checks
    // pins its length at about 20 s.
    realSeconds(19.8f);
    EXPECT_FALSE(ads->timeout);
    realSeconds(0.3f);
    EXPECT_TRUE(ads->timeout);
    EXPECT_EQ(world.time.time, paused);  // no game time went by
}

TEST_F(AdsTest, TheWinOverlaysNextButtonCountsAsATransition) {
    AdmobController* ads = start();
    realSeconds(0.6f);
    // A single pair is left, so two taps win the level.
    const Board lastPair = {"11........", "..........", "..........", "..........",
                            "..........", "..........", ".........."};
    savedGame(lastPair, 3);
    startGame();  // the controller survives the load
    layBoard(lastPair);
    tapCell(0, 0);
    tapCell(0, 1);
    waitSeconds(0.5f);
    ASSERT_TRUE(shown("winlayer"));
    // The same object as before the scene load, so the advert it had loaded is still there for the
    // transition.
    ASSERT_EQ(AdmobController::instance.get(), ads);
    tap("B_next_W");
    frames(1);
    EXPECT_EQ(world.sceneName(), "Game");
    // The cool-down has started, which tells that the button reached the controller and the advert
    // was really shown.
    EXPECT_FALSE(ads->timeout);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(panel());
}

// The level clock stands while the advert after a transition covers the level, and runs
// again once the player closes it.
TEST_F(AdsTest, TheLevelClockStandsWhileTheAdvertOfARestartIsShown) {
    start();
    realSeconds(0.6f);
    firstRun();
    startGame();
    tap("B_pause");
    tap("B_restart_P");
    frames(1);
    tap("B_confirm_yes");
    // The scene load and the advert both have to happen before the checks, hence two frames and
    // not one.
    frames(2);
    ASSERT_EQ(world.sceneName(), "Game");
    ASSERT_TRUE(panel());
    float clock = game()->timer1;
    EXPECT_NEAR(clock, 300, 0.05f);
    realSeconds(10);
    // Compared exactly: even one frame of running would take about 0.017 s off the clock.
    EXPECT_EQ(game()->timer1, clock);
    EXPECT_EQ(world.time.timeScale, 0);
    closePanel();
    EXPECT_FALSE(panel());
    // Closing must give the time scale back, or the level would stay frozen behind an advert that
    // is gone.
    EXPECT_EQ(world.time.timeScale, 1);
    realSeconds(2);
    EXPECT_NEAR(game()->timer1, clock - 2, 0.1f);
}

TEST_F(AdsTest, TheLevelClockStandsWhileTheAdvertOfTheNextLevelIsShown) {
    start();
    realSeconds(0.6f);
    const Board lastPair = {"11........", "..........", "..........", "..........",
                            "..........", "..........", ".........."};
    savedGame(lastPair, 3);
    startGame();
    layBoard(lastPair);
    tapCell(0, 0);
    tapCell(0, 1);
    waitSeconds(0.5f);
    ASSERT_TRUE(shown("winlayer"));
    tap("B_next_W");
    frames(1);
    ASSERT_TRUE(panel());
    EXPECT_NEAR(game()->timer1, 285, 0.1f);
    // Read with the panel already up, so the ten seconds that follow are spent wholly behind the
    // advert.
    float clock = game()->timer1;
    realSeconds(10);
    EXPECT_EQ(game()->timer1, clock);
    closePanel();
    realSeconds(2);
    EXPECT_NEAR(game()->timer1, clock - 2, 0.1f);
    EXPECT_TRUE(Game::play_on);
}

TEST_F(AdsTest, ASecondControllerDestroysItselfAndTheFirstStays) {
    AdmobController* first = start();
    realSeconds(0.6f);
    // The first controller survives this load, so for a moment the new scene brings a second one;
    // the frame after it lets the surplus go.
    world.loadSceneNow("Services");
    frames(1);
    auto all = world.findAll<AdmobController>(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(AdmobController::instance.get(), first);
    EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad);
    // The survivor keeps the advert it had loaded and need not wait for another fill.
    EXPECT_TRUE(first->interstitial->isLoaded());
    AdmobController::SceneLoading();
    frames(1);
    // Exactly one opening: a leftover second controller answering the same transition would make
    // it two.
    EXPECT_EQ(opened, 1);
}

TEST_F(AdsTest, RewardOutcomesArriveAtTheEndOfAFrame) {
    AdmobController* ads = start();
    auto* probe = world.createObject("probe")->addComponent<FrameProbe>();
    std::vector<ShowResult> results;
    bool afterTicks = true;
    auto record = [&](ShowResult r) {
        results.push_back(r);
        // Stays true only if the probe has ticked in the current frame at every delivery; one
        // early callback turns it false for good.
        afterTicks = afterTicks && probe->lastTick == world.time.frameCount;
    };

    // Nothing loads a video before the first call: it fails, and starts the first load.
    AdmobController::ShowReward(record);
    // Nothing arrives inside the call itself, even for a failure known at once.
    EXPECT_TRUE(results.empty());
    frames(1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    realSeconds(0.6f);
    ASSERT_TRUE(AdmobController::isRewardLoaded());
    EXPECT_EQ(ads->rewardBasedVideo->unitId(), "reward-unit");

    AdmobController::ShowReward(record);  // closed at once: skipped
    frames(1);
    closePanel();
    frames(1);
    // A closed video is spent, so the next show has to wait for a new fill of 0.5 s.
    realSeconds(0.6f);
    AdmobController::ShowReward(record);  // kept open long enough: finished
    frames(1);
    // Just over the 3 s of houseRewardAfter; closing earlier gives Skipped, as the show before
    // this one did.
    realSeconds(3.1f);
    closePanel();
    frames(1);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Skipped,
                                                ShowResult::Finished}));
    EXPECT_TRUE(afterTicks);
}

TEST_F(AdsTest, TheHousePanelClosesWithItsButtonAndANewInterstitialIsRequested) {
    AdmobController* ads = start();
    realSeconds(0.6f);
    GameObject* banner = world.find(ads::HouseProvider::kBanner);
    ASSERT_TRUE(banner);
    Rect strip = banner->children()[0]->getComponent<RectTransform>()->screenRect();
    EXPECT_EQ(strip, (Rect{0, 0, 1280, 50}));  // a smart banner across the bottom

    AdmobController::SceneLoading();
    frames(1);
    ASSERT_TRUE(panel());
    // Holds on to the unit on screen, so that after the close it can be told apart from its
    // replacement.
    auto shown = ads->interstitial;
    world.loadScene("Game");  // a transition is a scene change: the panel stays over it
    frames(1);
    ASSERT_TRUE(panel());
    closePanel();
    EXPECT_FALSE(panel());
    EXPECT_NE(ads->interstitial, shown);
    EXPECT_EQ(ads->interstitial->unitId(), "inter-unit");
    // The request goes out as part of closing, but the fill delay has not passed yet.
    EXPECT_EQ(ads->interstitial->state(), ads::AdUnit::State::Loading);
    realSeconds(0.6f);
    EXPECT_TRUE(ads->interstitial->isLoaded());
    EXPECT_EQ(shown->onAdClosed.size(), 0u);  // the close handler let go of the spent one
}

TEST_F(AdsTest, RequestsCarryTheSimulatorAndTheValidTestDevices) {
    const std::string a = "0123456789abcdef0123456789ABCDEF";
    const std::string b = "FEDCBA9876543210FEDCBA9876543210";
    // Entries that are not 32 hex digits are dropped; upper and lower case both pass, and the kept
    // ones stay in order behind the simulator's entry.
    config.ads.testDevices = {a, "not-a-device", "", b};
    AdmobController* ads = start();
    auto want = std::vector<std::string>{ads::AdRequest::kTestDeviceSimulator, a, b};
    EXPECT_EQ(AdmobController::adRequest().testDevices, want);
    // The requests already sent by the controller must carry the list too, not just a newly built
    // one.
    EXPECT_EQ(ads->interstitial->lastRequest().testDevices, want);
    EXPECT_EQ(ads->bannerView->lastRequest().testDevices, want);
    EXPECT_TRUE(testing_support::logHas({"'not-a-device' is not 32 hex digits"}));
}

TEST_F(AdsTest, WithTheNoneProviderNothingLoadsAndEveryShowIsSkipped) {
    config.ads.provider = "none";
    AdmobController* ads = start();
    // Far beyond the house provider's fill delay, so a slow load cannot explain the missing
    // advert.
    realSeconds(30);
    EXPECT_FALSE(ads->interstitial->isLoaded());
    AdmobController::SceneLoading();
    frames(1);
    EXPECT_TRUE(ads->timeout);  // not shown, so no cool-down
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(world.find(ads::HouseProvider::kBanner));
    std::vector<ShowResult> results;
    AdmobController::ShowReward([&](ShowResult r) { results.push_back(r); });
    frames(1);
    // The same outcome, one frame later, as for a video that has not loaded yet; a caller needs no
    // special case for this provider.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(AdsTest, AnEmptyUnitIdNeverFills) {
    config.ads.interId = "";
    AdmobController* ads = start();
    realSeconds(1);
    EXPECT_FALSE(ads->interstitial->isLoaded());
    // The banner has its own id and fills within the same second, so one unit's failure does not
    // hold back another.
    EXPECT_TRUE(ads->bannerView->isLoaded());
    bool logged = false;
    for (const auto& l : Log::all())
        logged = logged || l == "Ad failed to load (interstitial): ad unit id not set";
    EXPECT_TRUE(logged);
}

TEST_F(AdsTest, AFullScreenAdvertOpensThePauseObject) {
    // A scene of its own, because the pause object must exist and be inactive before the advert
    // opens.
    World::registerScene("Paused", [](World& w) {
        scene::addServices(w);
        GameObject* pause = w.createObject("pauseObj");
        pause->setActive(false);
        scene::addFullScreenPause(w, pause);
    });
    ServiceConfig::use(config);
    world.loadSceneNow("Paused");
    realSeconds(0.6f);
    // find() passes over inactive objects, so null here means closed and a result after the advert
    // means opened.
    ASSERT_EQ(world.find("pauseObj"), nullptr);
    AdmobController::SceneLoading();
    frames(1);
    EXPECT_TRUE(world.find("pauseObj"));

    // The log is compared whole below, so lines from the first half of the test have to go.
    Log::clear();
    GameObject* o = world.createObject("handler");
    auto* h = o->addComponent<OnFullScreenBannerShowHandler>();
    h->onFullScreenBanner();
    EXPECT_EQ(Log::all(),
              (std::vector<std::string>{"OnFullScreenBannerShowHandler: PauseObj not set!",
                                        "OnFullScreenBannerShowHandler: PauseObj not set!"}));
}

}  // namespace
