/*
 * Draws the game's own ads as ordinary canvas objects built from the settings: a dimmed
 * full-screen panel with a close button, and a banner strip at the top or bottom edge. Closing the
 * panel destroys its root and reports through the dismissed callback whether a reward was earned.
 * Banners are kept by id until they are removed or replaced.
 */
#include "engine/ads/HouseProvider.h"

#include <memory>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace eng::ads {

namespace {

UIImage* image(GameObject* o, const std::string& sprite, Color color, bool takesTaps = true) {
    auto* img = o->addComponent<UIImage>();
    // With no sprite name the image keeps only its color, as the dimming layer and the banner
    // strip do.
    if (!sprite.empty()) img->sprite = Sprite::load(sprite);
    img->color = color;
    img->raycastTarget = takesTaps;
    return img;
}

UIText* text(GameObject* o, const std::string& s, int maxSize, Color color) {
    auto* t = o->addComponent<UIText>();
    t->text = s;
    t->bestFit = true;
    t->bestFitMin = 10;
    t->bestFitMax = maxSize;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

// A root canvas that a scene load leaves alone.
GameObject* overlayRoot(World& w, const char* name, int order) {
    GameObject* root = canvasElement(w, name, nullptr, {0, 0}, {1, 1});
    root->dontDestroyOnLoad = true;
    root->addComponent<Canvas>()->sortingOrder = order;
    return root;
}

}  // namespace

HouseProvider::HouseProvider(World& world, HouseSettings settings)
    : world_(world), settings_(std::move(settings)) {}

float HouseProvider::smartBannerHeight(int screenHeight) {
    // The limits are inclusive: a height of 720 gives 50, 721 gives 90.
    if (screenHeight <= 400) return 32;
    if (screenHeight <= 720) return 50;
    return 90;
}

void HouseProvider::presentFullScreen(AdFormat format, const std::string& unitId,
                                      std::function<void(bool earned)> dismissed) {
    World& w = world_;
    GameObject* root = overlayRoot(w, kPanel, settings_.sortingOrder);
    // The dimming layer covers the whole canvas and stays a raycast target, so taps beside the
    // panel land on it and not on canvases drawn below.
    image(canvasElement(w, "house_ad_dim", root, {0, 0}, {1, 1}), "", {0, 0, 0, 0.8f});
    GameObject* panel = canvasElement(w, "house_ad_panel", root, {0.15f, 0.15f}, {0.85f, 0.85f});
    image(panel, settings_.panelImage, Color::white());
    const Color ink{0.16f, 0.22f, 0.36f, 1};
    // The tag runs up to the close button, so a long word has room on a narrow panel.
    text(canvasElement(w, "house_ad_tag", panel, {0.07f, 0.88f}, {1, 0.97f}, {}, {-96, 0}),
         settings_.tag, 24, ink)
        ->alignment = TextAnchor::MiddleLeft;
    text(canvasElement(w, "house_ad_title", panel, {0.1f, 0.55f}, {0.9f, 0.85f}), settings_.title,
         96, ink);
    bool rewarded = format == AdFormat::RewardedVideo;
    text(canvasElement(w, "house_ad_text", panel, {0.1f, 0.2f}, {0.9f, 0.5f}),
         rewarded ? settings_.rewardText : settings_.text, 40, ink);
    // Runs once the panel's image and texts exist but before the close button is added, so the
    // hook does not find the button there.
    if (settings_.dress) settings_.dress(panel);

    // Both anchors sit in the panel's top right corner, so the offsets alone give a 72 by 72
    // square, 16 in from each edge. The tag above ends at -96, 8 short of it.
    GameObject* close = canvasElement(w, kClose, panel, {1, 1}, {1, 1}, {-88, -88}, {-16, -16});
    image(close, settings_.closeImage, settings_.closeImage.empty() ? ink : Color::white());
    // The button may outlive this provider (another one set meanwhile): it keeps copies.
    World* world = &w;
    double shownAt = w.time.realtime, rewardAfter = settings_.rewardAfter;
    Ref<GameObject> rootRef(root);
    // Shared, so that every copy of the click handler sees the same flag.
    auto closed = std::make_shared<bool>(false);
    // Captures locals by value only; naming a member in here would capture this and tie the button
    // to the provider's lifetime.
    close->addComponent<UIButton>()->onClick = [=] {
        if (*closed) return;  // two taps in one frame close it once
        *closed = true;
        // With rewardAfter 5 and a panel shown at 100, closing at 104 earns nothing and closing at
        // 105 does; an interstitial never earns.
        bool earned = rewarded && world->time.realtime - shownAt >= rewardAfter;
        if (GameObject* r = rootRef.get()) world->destroy(r);
        if (dismissed) dismissed(earned);
    };
}

void HouseProvider::presentBanner(int bannerId, AdSize, AdPosition position) {
    World& w = world_;
    // Showing an id again replaces its old strip, which would otherwise stay on screen with no
    // entry left to remove it by.
    removeBanner(bannerId);
    // One order below the full-screen panel, so an open ad covers the banner.
    GameObject* root = overlayRoot(w, kBanner, settings_.sortingOrder - 1);
    float h = smartBannerHeight(w.screenHeight);
    bool top = position == AdPosition::Top;
    // The strip spans the full width and grows inward from its edge: with h = 50 its offsets run
    // from -50 to 0 at the top and from 0 to 50 at the bottom.
    GameObject* strip = canvasElement(w, "house_banner_strip", root, {0, top ? 1.0f : 0.0f},
                                      {1, top ? 1.0f : 0.0f}, {0, top ? -h : 0}, {0, top ? 0 : h});
    // Not a raycast target, so taps on the banner go through to what is below.
    image(strip, "", {0.16f, 0.22f, 0.36f, 0.92f}, false);
    text(canvasElement(w, "house_banner_text", strip, {0, 0}, {1, 1}, {8, 4}, {-8, -4}),
         settings_.bannerText, 32, Color::white());
    if (settings_.dress) settings_.dress(strip);
    banners_[bannerId] = root;
}

void HouseProvider::removeBanner(int bannerId) {
    auto it = banners_.find(bannerId);
    if (it == banners_.end()) return;
    // The root may already be gone; its entry is erased either way.
    if (GameObject* o = it->second.get()) world_.destroy(o);
    banners_.erase(it);
}

}  // namespace eng::ads
