/*
 * Loads and shows ads through one controller and turns a rewarded video's events into a single
 * result per call. awake claims `instance` and sets the provider before start makes the first
 * requests. A closed interstitial asks for the next one, and dispatch asks for the next video
 * after each outcome. `rewardEvent` carries an outcome from an ad event to dispatch, and `timeout`
 * is true while a scene change may show an interstitial.
 */
#include "services/AdmobController.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ads/AdLayer.h"
#include "engine/base/Log.h"
#include "framework/NativeCallback.h"

using namespace eng;

namespace {
std::unique_ptr<ads::AdProvider> makeProvider(World& w, const AdmobController& c) {
    if (c.provider == "house") return std::make_unique<ads::HouseProvider>(w, c.house);
    // A name other than the two known ones is logged and then treated as "none".
    if (c.provider != "none") Log::line("Unknown ad provider '" + c.provider + "'; none is used");
    return std::make_unique<ads::NoneProvider>();
}
}  // namespace

void AdmobController::awake() {
    if (AdmobController* first = instance.get(); first && first != this) {
        world().destroy(gameObject());
        // Leaves before setProvider, so a later controller does not replace the provider in use.
        return;
    }
    instance = this;
    gameObject()->dontDestroyOnLoad = true;
    ads::AdLayer::of(world()).setProvider(makeProvider(world(), *this));
}

void AdmobController::start() {
    // A second controller that still gets here before it is gone must not load ads or subscribe.
    if (instance.get() != this) return;
    RequestBanner();
    RequestInterstitial();
    rewardBasedVideo = &ads::AdLayer::of(world()).rewardBasedVideo();
    // The events only leave a note; the dispatch routine delivers it on the main loop.
    Ref<AdmobController> self(this);
    // Overwrites whatever is noted: a reward that follows the close before dispatch has run turns
    // Skipped into Finished. A Ref is captured in place of `this`, so that the event can find out
    // that the controller is gone.
    rewardedSub_ =
        rewardBasedVideo->onAdRewarded.subscribe([self](const ads::Reward&) NATIVE_CALLBACK {
            if (AdmobController* c = self.get())
                c->rewardEvent = [self] {
                    if (AdmobController* c = self.get(); c && c->callback)
                        c->callback(ShowResult::Finished);
                };
        });
    closedSub_ = rewardBasedVideo->onAdClosed.subscribe([self]() NATIVE_CALLBACK {
        AdmobController* c = self.get();
        if (!c || c->rewardEvent) return;  // a reward that came first stays
        c->rewardEvent = [self] {
            if (AdmobController* c = self.get(); c && c->callback) c->callback(ShowResult::Skipped);
        };
    });
}

void AdmobController::onDestroy() {
    // Still null in a second controller, which never subscribed.
    if (!rewardBasedVideo) return;
    rewardBasedVideo->onAdRewarded.unsubscribe(rewardedSub_);
    rewardBasedVideo->onAdClosed.unsubscribe(closedSub_);
}

ads::AdRequest AdmobController::adRequest() {
    ads::AdRequest::Builder b;
    b.addTestDevice(ads::AdRequest::kTestDeviceSimulator);
    if (AdmobController* c = instance.get())
        for (const auto& id : c->testDevices) {
            if (ads::isTestDeviceId(id))
                b.addTestDevice(id);
            else if (!id.empty())
                Log::line("Test device id '" + id + "' is not 32 hex digits; left out");
        }
    return b.build();
}

void AdmobController::RequestBanner() {
    bannerView = std::make_shared<ads::BannerView>(bannerId, ads::AdSize::SmartBanner,
                                                   ads::AdPosition::Bottom);
    bannerView->loadAd(adRequest());
}

void AdmobController::RequestInterstitial() {
    interstitial = std::make_shared<ads::InterstitialAd>(interId);
    interstitial->loadAd(adRequest());
}

void AdmobController::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->loadAd(adRequest(), rewardId);
}

void AdmobController::SceneLoading() {
    AdmobController* c = instance.get();
    if (c && c->timeout) c->Show();
}

// Tests only whether an ad is loaded; the cool-down is checked in SceneLoading. When there is
// nothing to show, no cool-down starts either.
void AdmobController::Show() {
    if (!interstitial || !interstitial->isLoaded()) return;  // the next transition tries again
    auto shown = interstitial;
    // The handler needs its own subscription id, which is known only once subscribe returns, so
    // both share this int. The handler holds the ad weakly: it is stored with the ad, and a strong
    // pointer would make the ad keep itself alive.
    auto sub = std::make_shared<int>(0);
    Ref<AdmobController> self(this);
    *sub = shown->onAdClosed.subscribe([self, weak = std::weak_ptr(shown), sub] {
        if (auto ad = weak.lock()) ad->onAdClosed.unsubscribe(*sub);
        if (AdmobController* c = self.get()) c->RequestInterstitial();
    });
    shown->show();
    stopRoutine("coolDown");  // a direct Show() while cooling starts the wait anew
    startRoutine(coolDown(), "coolDown");
}

Routine AdmobController::coolDown() {
    timeout = false;
    co_await WaitRealtime(timeoutAds);  // a paused game does not stop it
    timeout = true;
}

void AdmobController::Show(float time) {
    if (time <= 0) return Show();
    startRoutine(showLater(time), "showLater");
}

Routine AdmobController::showLater(float time) {
    co_await WaitRealtime(time);
    Show();
}

void AdmobController::ShowReward(std::function<void(ShowResult)> cb) {
    AdmobController* c = instance.get();
    // Without a controller there is no dispatch routine, so the caller gets its result inside this
    // call.
    if (!c) {
        Log::line("ShowReward without an advertising controller");
        if (cb) cb(ShowResult::Failed);
        return;
    }
    // An outcome left over from an earlier call must not reach the new caller.
    c->rewardEvent = nullptr;
    c->stopRoutine("dispatch");  // one outcome per call: a newer call takes over
    c->startRoutine(c->dispatch(), "dispatch");
    if (isRewardLoaded()) {
        c->callback = std::move(cb);
        c->rewardBasedVideo->show();
    } else {
        // Goes through dispatch as well, so Failed also arrives at the end of a frame and is
        // followed by a request for a video.
        c->rewardEvent = [cb] {
            if (cb) cb(ShowResult::Failed);
        };
    }
}

bool AdmobController::isRewardLoaded() {
    AdmobController* c = instance.get();
    return c && c->rewardBasedVideo && c->rewardBasedVideo->isLoaded();
}

Routine AdmobController::dispatch() {
    for (;;) {
        co_await EndOfFrame();
        if (!rewardEvent) continue;
        // Taken out before it runs, so that an outcome noted by a ShowReward inside the callback
        // is not wiped. A moved-from std::function need not be empty, hence the explicit null.
        auto event = std::move(rewardEvent);
        rewardEvent = nullptr;
        // A throwing callback must not keep the next video from loading.
        world().guard("ShowReward callback", event);
        RequestRewardBasedVideo();
        co_return;
    }
}

void AdmobController::fields(FieldVisitor& v) {
    v.field("bannerId", bannerId);
    v.field("interId", interId);
    v.field("rewardId", rewardId);
    v.field("timeoutAds", timeoutAds);
    v.field("testDevices", testDevices);
    v.field("provider", provider);
    v.field("timeout", timeout);
    bool loaded = interstitial && interstitial->isLoaded();
    v.field("interstitialLoaded", loaded);
}
