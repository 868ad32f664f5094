/*
 * Keeps one world's ad provider and a weak list of the units that have asked for a load. A load
 * request enters its unit into the list, and each update advances the listed units against the
 * world's real time, which is when their events fire. The same list tells whether a full-screen ad
 * is showing.
 */
#include "engine/ads/AdLayer.h"

#include <algorithm>
#include <limits>

#include "engine/World.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/RewardBasedVideoAd.h"

namespace eng::ads {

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
    // Null falls back to a NoneProvider, because provider() dereferences the pointer unchecked.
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
    // A unit that loads again is already listed; a second entry would advance it twice per update.
    for (auto& w : units_)
        if (w.lock() == unit) return;
    units_.push_back(unit);
}

void AdLayer::update() {
    std::vector<std::shared_ptr<AdUnit>> alive;
    // The strong references keep a unit alive through its own handlers, and units_ may grow
    // meanwhile when a handler starts a load.
    for (auto& w : units_)
        if (auto u = w.lock()) alive.push_back(u);
    units_.erase(std::remove_if(units_.begin(), units_.end(), [](auto& w) { return w.expired(); }),
                 units_.end());
    double t = now();
    // Handlers may request new ads; those are seen from the next update on.
    for (auto& u : alive)
        world_.guard("ad event", [&] { u->advance(*this, t); });
}

double AdLayer::secondsUntilDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (auto& w : units_)
        if (auto u = w.lock()) due = std::min(due, u->secondsUntilDue(now()));
    return due;
}

}  // namespace eng::ads
