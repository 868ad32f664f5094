/*
 * Shows a banner through the layer's provider once its load fills and takes it down on
 * destruction, pairing the two calls by an id counted up from 1.
 */
#include "engine/ads/BannerView.h"

#include "engine/ads/AdLayer.h"

namespace eng::ads {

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
    // Only a banner that was presented needs removing.
    if (auto layer = layer_.lock(); layer && onScreen_) layer->provider().removeBanner(id_);
}

void BannerView::loaded() {
    if (auto layer = layer_.lock()) {
        layer->provider().presentBanner(id_, size_, position_);
        onScreen_ = true;
    }
    onAdLoaded.emit();
}

}  // namespace eng::ads
