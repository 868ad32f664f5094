#include "engine/ads/AdLayer.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/RewardBasedVideoAd.h"
#include "engine/base/Log.h"

namespace eng::ads {

namespace {
const char* formatName(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::RewardedVideo:
            return "rewarded video";
    }
    return "ad";
}
}  // namespace

// ---- the layer ----

AdLayer::AdLayer(World& world)
    : world_(world),
      provider_(std::make_unique<NoneProvider>()),
      reward_(std::make_shared<RewardBasedVideoAd>()) {}

AdLayer::~AdLayer() = default;

AdLayer& AdLayer::of(World& world) {
    return world.service<AdLayer>();
}

AdLayer& AdLayer::current() {
    return of(World::current());
}

void AdLayer::setProvider(std::unique_ptr<AdProvider> provider) {
    provider_ = provider ? std::move(provider) : std::make_unique<NoneProvider>();
}

double AdLayer::now() const {
    return world_.time.realtime;
}

bool AdLayer::fullScreenShowing() const {
    for (auto& w : units_)
        if (auto u = w.lock();
            u && u->format() != AdFormat::Banner && u->state() == AdUnit::State::Showing)
            return true;
    return false;
}

void AdLayer::track(const std::shared_ptr<AdUnit>& unit) {
    for (auto& w : units_)
        if (w.lock() == unit) return;
    units_.push_back(unit);
}

void AdLayer::update() {
    std::vector<std::shared_ptr<AdUnit>> alive;
    for (auto& w : units_)
        if (auto u = w.lock()) alive.push_back(u);
    units_.erase(std::remove_if(units_.begin(), units_.end(), [](auto& w) { return w.expired(); }),
                 units_.end());
    double t = now();
    // Handlers may request new ads; those are seen from the next update on.
    for (auto& u : alive)
        world_.guard("ad event", [&] { u->advance(*this, t); });
}

// ---- every ad object ----

AdUnit::AdUnit(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

void AdUnit::requestLoad(const AdRequest& request) {
    if (state_ == State::Loading || state_ == State::Showing) return;
    AdLayer& layer = AdLayer::current();
    layer_ = layer.weak_from_this();
    request_ = request;
    state_ = State::Loading;
    failure_.clear();
    neverFills_ = false;
    readyAt_ = layer.now();
    auto delay = layer.provider().fillDelay(format_);
    if (!delay)
        neverFills_ = true;
    else if (unitId_.empty())
        failure_ = "ad unit id not set";
    else
        readyAt_ += *delay;
    layer.track(shared_from_this());
}

bool AdUnit::present() {
    auto layer = layer_.lock();
    if (!layer || state_ != State::Loaded || format_ == AdFormat::Banner) return false;
    state_ = State::Showing;
    openedPending_ = true;
    std::weak_ptr<AdUnit> self = weak_from_this();
    layer->provider().presentFullScreen(format_, unitId_, [self](bool earned) {
        if (auto u = self.lock()) {
            u->dismissedPending_ = true;
            u->earned_ = earned;
        }
    });
    return true;
}

void AdUnit::advance(AdLayer& layer, double now) {
    if (state_ == State::Loading) {
        if (neverFills_ || now < readyAt_) return;
        if (!failure_.empty()) {
            state_ = State::Failed;
            Log::line(std::string("Ad failed to load (") + formatName(format_) + "): " + failure_);
            failedToLoad(failure_);
        } else {
            state_ = State::Loaded;
            loaded();
        }
    } else if (state_ == State::Showing) {
        if (openedPending_) {
            openedPending_ = false;
            opened();
            layer.fullScreenOpened.emit();
        }
        if (dismissedPending_) {
            dismissedPending_ = false;
            state_ = State::Idle;  // spent: showing again needs a new load
            dismissed(earned_);
            layer.fullScreenClosed.emit();
        }
    }
}

// ---- banner ----

namespace {
int nextBannerId() {
    static int id = 0;
    return ++id;
}
}  // namespace

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : AdUnit(AdFormat::Banner, std::move(unitId)),
      size_(size),
      position_(position),
      id_(nextBannerId()) {}

BannerView::~BannerView() {
    if (auto layer = layer_.lock(); layer && onScreen_) layer->provider().removeBanner(id_);
}

void BannerView::loaded() {
    if (auto layer = layer_.lock()) {
        layer->provider().presentBanner(id_, size_, position_);
        onScreen_ = true;
    }
    onAdLoaded.emit();
}

// ---- rewarded video ----

RewardBasedVideoAd& RewardBasedVideoAd::instance() {
    return AdLayer::current().rewardBasedVideo();
}

void RewardBasedVideoAd::loadAd(const AdRequest& request, const std::string& unitId) {
    if (state() == State::Loading || state() == State::Showing) return;
    setUnitId(unitId);
    requestLoad(request);
}

void RewardBasedVideoAd::dismissed(bool earned) {
    if (earned) onAdRewarded.emit(Reward{"reward", 1});
    onAdClosed.emit();
}

}  // namespace eng::ads
