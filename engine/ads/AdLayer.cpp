#include "engine/ads/AdLayer.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/RewardBasedVideoAd.h"

namespace eng::ads {

namespace {
std::vector<AdLayer*>& live() {
    static std::vector<AdLayer*> v;
    return v;
}
}  // namespace

AdLayer::AdLayer(World& world)
    : world_(world),
      provider_(std::make_unique<NoneProvider>()),
      reward_(std::make_shared<RewardBasedVideoAd>()) {
    live().push_back(this);
}

AdLayer::~AdLayer() {
    auto& v = live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

AdLayer& AdLayer::of(World& world) {
    for (AdLayer* l : live())
        if (&l->world_ == &world) return *l;
    auto layer = std::make_shared<AdLayer>(world);
    // The hook owns the layer, so it lives exactly as long as the world.
    world.earlyFrameHooks.push_back([layer] { layer->update(); });
    return *layer;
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

}  // namespace eng::ads
