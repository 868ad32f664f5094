// What every ad object shares: its unit id and where it stands in its life (idle,
// loading, loaded, on screen). Requests and shows only change that state; the layer's
// update, once per frame before the input, then fires the events, so they never run
// inside the call that caused them, as an SDK's events arrive from outside the frame.
#pragma once
#include <memory>
#include <string>

#include "engine/ads/AdProvider.h"
#include "engine/ads/AdRequest.h"

namespace eng::ads {

class AdLayer;

class AdUnit : public std::enable_shared_from_this<AdUnit> {
  public:
    enum class State { Idle, Loading, Loaded, Showing, Failed };

    AdUnit(AdFormat format, std::string unitId);
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    State state() const { return state_; }
    bool isLoaded() const { return state_ == State::Loaded; }
    const AdRequest& lastRequest() const { return request_; }

  protected:
    // Starts a load; a unit that is loading or on screen ignores it.
    void requestLoad(const AdRequest& request);
    // Puts a loaded full-screen ad on screen; false when none is loaded.
    bool present();

    // Event hooks, run from the layer's update.
    virtual void loaded() {}
    virtual void failedToLoad(const std::string& reason) {}
    virtual void opened() {}
    virtual void dismissed(bool earned) {}

    void setUnitId(std::string id) { unitId_ = std::move(id); }

    std::weak_ptr<AdLayer> layer_;

  private:
    friend class AdLayer;
    void advance(AdLayer& layer, double now);
    // Seconds from `now` until advance() has an event to fire; infinite for none.
    double secondsUntilDue(double now) const;

    AdFormat format_;
    std::string unitId_;
    State state_ = State::Idle;
    AdRequest request_;
    double readyAt_ = 0;
    bool neverFills_ = false;
    std::string failure_;
    bool openedPending_ = false;
    bool dismissedPending_ = false;
    bool earned_ = false;
};

}  // namespace eng::ads
