/*
 * Moves an ad through its states in two halves: requestLoad and present record what was asked, and
 * advance later turns what is due into state changes and hook calls. A provider's dismissal
 * likewise only sets flags for the next advance. secondsUntilDue mirrors the conditions in
 * advance, so the two must change together.
 */
#include "engine/ads/AdUnit.h"

#include <algorithm>
#include <limits>

#include "engine/ads/AdLayer.h"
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
    // A provider that never fills comes before a missing unit id: the unit stays Loading and
    // reports no failure. An empty id leaves readyAt_ at the present time, so the next advance
    // fails it. Otherwise a request at 10 s with a delay of 1.5 is ready at 11.5.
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
    // The provider may hold this callback longer than the unit lives; the weak handle then makes
    // it do nothing.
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
            // Set before the hook, so that a handler may call present() at once; opened() then
            // follows in the next advance.
            state_ = State::Loaded;
            loaded();
        }
    } else if (state_ == State::Showing) {
        // If the ad was shown and closed between two updates, both flags are set and opened still
        // fires before dismissed.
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

double AdUnit::secondsUntilDue(double now) const {
    if (state_ == State::Loading && !neverFills_) return std::max(0.0, readyAt_ - now);
    if (state_ == State::Showing && (openedPending_ || dismissedPending_)) return 0;
    return std::numeric_limits<double>::infinity();
}

}  // namespace eng::ads
