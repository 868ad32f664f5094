#include "scenes/ServicesScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/LocalizationText.h"
#include "data/LocalizeText.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"
#include "engine/ads/AdLayer.h"
#include "engine/base/Strings.h"
#include "framework/CanvasTextFit.h"
#include "scenes/ServicesTexts.h"
#include "services/AdmobController.h"
#include "services/MoreGames.h"
#include "services/OnFullScreenBannerShowHandler.h"
#include "services/PolicyAccept.h"
#include "services/PolicyURL.h"
#include "services/ServiceConfig.h"

using namespace eng;

namespace scene {

namespace {

// The consent dialog sits over the menu's overlays; house adverts over everything.
constexpr int kPolicyOrder = 50;
constexpr Color kInkText{0.16f, 0.22f, 0.36f, 1};
constexpr Color kLink{0.10f, 0.36f, 0.80f, 1};
constexpr Color kDimmed{0.03f, 0.08f, 0.16f, 0.62f};

UIImage* image(GameObject* o, const std::string& sprite, Color color, bool takesTaps) {
    auto* i = o->addComponent<UIImage>();
    if (!sprite.empty()) i->sprite = Sprite::load(sprite);
    i->color = color;
    i->raycastTarget = takesTaps;
    return i;
}

// A canvas text in the player's language: English on the text, the others beside it.
UIText* text(GameObject* o, const InterfaceText& s, int maxSize, Color color,
             TextAnchor align = TextAnchor::MiddleCenter) {
    auto* t = o->addComponent<UIText>();
    t->text = s.EN;
    o->addComponent<LocalizeText>()->set(s);
    t->bestFit = true;
    t->bestFitMin = 12;
    t->bestFitMax = maxSize;
    t->color = color;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

void advertising(World& w, const ServiceConfig::Ads& cfg) {
    auto* ads = w.createObject("AdmobController")->addComponent<AdmobController>();
    ads->bannerId = cfg.bannerId;
    ads->interId = cfg.interId;
    ads->rewardId = cfg.rewardId;
    ads->testDevices = cfg.testDevices;
    ads->timeoutAds = cfg.timeoutAds;
    ads->provider = cfg.provider;
    ads->house.fillDelay = cfg.houseFillDelay;
    ads->house.rewardAfter = cfg.houseRewardAfter;
    ads->house.panelImage = "ui/panel";
    ads->house.closeImage = "ui/btn_close";
    ads->house.tag = texts::adTag.text();
    ads->house.text = texts::adText.text();
    ads->house.rewardText = texts::adRewardText.text();
    ads->house.bannerText = texts::adBannerText.text();
    ads->house.dress = [](GameObject* o) { o->addComponent<CanvasTextFit>(); };
}

// The consent panel on any screen: on a tall one it takes nearly the whole width, its
// texts never shrink below 12 CSS pixels (their best fit starts at their sizes of a 2x
// phone) at any text size, and the check box keeps its size in CSS pixels. A text whose
// lines do not fit its place at that size is wrapped anew to it; where even that does
// not fit, the panel takes nearly the whole window. Followed as the window
// changes.
class ConsentFit : public ComponentT<ConsentFit> {
  public:
    static constexpr float kMinPoints = 12;

    void onEnable() override { fit(); }
    void update() override { fit(); }
    bool ticksOnDemand() const override { return true; }  // follows resizes and texts

  private:
    // The panel's corners on the window, and the check box row's bottom and top on it.
    struct Place {
        Vec2 min, max;
        float rowLow = 0.34f, rowHigh = 0.46f;
    };

    void fit() {
        World& w = world();
        const float ratio = w.input.pixelRatio();
        auto texts = gameObject()->getComponentsInChildren<UIText>(true);
        if (!seen_.stale(w, texts)) return;
        if (seen_.newSet()) {
            baseMax_.clear();
            for (UIText* t : texts)
                baseMax_.push_back(t->bestFitMax);
        }

        const bool tall = w.screenHeight > w.screenWidth;
        float grow = std::max(1.0f, ratio / 2);
        int least = std::max(12, int(std::ceil(kMinPoints * ratio)));
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i]->bestFitMin = least;
            texts[i]->bestFitMax = std::max(least, int(std::lround(float(baseMax_[i]) * grow)));
        }
        float half = 26 * grow;
        if (GameObject* box = find("policy_box"))
            if (auto* rt = box->getComponent<RectTransform>()) {
                rt->offsetMin = {0, -half};
                rt->offsetMax = {2 * half, half};
            }
        if (GameObject* label = find("L_policy_accept"))
            if (auto* rt = label->getComponent<RectTransform>()) rt->offsetMin = {2 * half + 14, 0};

        const Place places[] = {
            tall ? Place{{0.04f, 0.17f}, {0.96f, 0.83f}} : Place{{0.22f, 0.14f}, {0.78f, 0.86f}},
            {{0.02f, 0.02f}, {0.98f, 0.98f}, 0.29f, 0.47f}};
        auto* rt = gameObject()->getComponent<RectTransform>();
        for (const Place& place : places) {
            if (rt) {
                rt->anchorMin = place.min;
                rt->anchorMax = place.max;
            }
            if (GameObject* row = find("policy_toggle"))
                if (auto* r = row->getComponent<RectTransform>()) {
                    r->anchorMin.y = place.rowLow;
                    r->anchorMax.y = place.rowHigh;
                }
            bool fits = true;
            for (size_t i = 0; i < texts.size(); ++i)
                fits = wrapToPlace(*texts[i], seen_.given(i)) && fits;
            if (fits || !rt) break;
        }
        seen_.fitted(texts);
    }

    GameObject* find(const std::string& name) {
        for (auto* t : gameObject()->getComponentsInChildren<RectTransform>(true))
            if (t->gameObject()->name == name) return t->gameObject();
        return nullptr;
    }

    CanvasTextsSeen seen_;
    std::vector<int> baseMax_;
};

// The dialog template: a dim blocker, the panel with its texts, the link, the check box
// row and the confirm button. The confirm button comes before the link: the dialog
// takes the first button it finds as its confirm button.
GameObject* policyTemplate(World& w, GameObject* parent, const ServiceConfig::Policy& policy) {
    GameObject* t = canvasElement(w, "policyDialog", parent, {0, 0}, {1, 1});
    t->setActive(false);
    image(canvasElement(w, "policy_dim", t, {0, 0}, {1, 1}), "", kDimmed, true);
    GameObject* panel = canvasElement(w, "policy_panel", t, {0.22f, 0.14f}, {0.78f, 0.86f});
    image(panel, "ui/panel", Color::white(), true);
    panel->addComponent<ConsentFit>();
    text(canvasElement(w, "L_policy_title", panel, {0.08f, 0.80f}, {0.92f, 0.94f}),
         texts::policyTitle, 52, kInkText);
    text(canvasElement(w, "L_policy_text", panel, {0.08f, 0.60f}, {0.92f, 0.80f}),
         texts::policyText, 32, kInkText);

    GameObject* row = canvasElement(w, "policy_toggle", panel, {0.10f, 0.34f}, {0.90f, 0.46f});
    GameObject* box = canvasElement(w, "policy_box", row, {0, 0.5f}, {0, 0.5f}, {0, -26}, {52, 26});
    image(box, "ui/checkbox", Color::white(), false);
    GameObject* check = canvasElement(w, "policy_check", box, {0, 0}, {1, 1});
    image(check, "ui/checkmark", Color::white(), false);
    text(canvasElement(w, "L_policy_accept", row, {0, 0}, {1, 1}, {66, 0}, {0, 0}),
         texts::policyAccept, 30, kInkText, TextAnchor::MiddleLeft);
    auto* toggle = row->addComponent<UIToggle>();
    toggle->graphic = check;

    GameObject* yes = canvasElement(w, "B_policy_yes", panel, {0.30f, 0.07f}, {0.70f, 0.27f});
    image(yes, "ui/button_wide", Color::white(), true);
    yes->addComponent<UIButton>();
    text(canvasElement(w, "L_policy_yes", yes, {0.1f, 0.1f}, {0.9f, 0.9f}), texts::policyYes, 40,
         Color::white());

    GameObject* link = canvasElement(w, "B_policy_link", panel, {0.20f, 0.48f}, {0.80f, 0.58f});
    text(link, texts::policyLink, 30, kLink)->raycastTarget = true;
    link->addComponent<UIButton>();
    auto* policyLink = link->addComponent<PolicyURL>();
    policyLink->urlPolicy = policy.url;
    policyLink->filePolicy = policy.file;
    return t;
}

void consent(World& w, const ServiceConfig::Policy& cfg) {
    GameObject* root = canvasElement(w, "Policy", nullptr, {0, 0}, {1, 1});
    root->addComponent<Canvas>()->sortingOrder = kPolicyOrder;
    auto* accept = root->addComponent<PolicyAccept>();
    accept->policyPrefab = policyTemplate(w, root, cfg);
}

void crossPromotion(World& w, const ServiceConfig::CrossPromotion& cfg) {
    auto* more = w.createObject("MoreGames")->addComponent<MoreGames>();
    more->URL = cfg.url;
    more->bundleID = cfg.bundleID;
    more->AppListEnable = cfg.AppListEnable;
    more->timeoutSeconds = cfg.timeoutSeconds;
}

// Scene data that hands the full-screen advert event to the handler while it lives, and
// closes the pause object again when the advert goes. It listens from its start step on,
// after the screen's own start (which sets the time scale), and an advert already on
// screen by then counts as one that just came.
class FullScreenPauseLink : public ComponentT<FullScreenPauseLink> {
  public:
    Ref<GameObject> pauseObj;

    void start() override {
        listen();
        if (ads::AdLayer::of(world()).fullScreenShowing()) opened();
    }
    void onEnable() override {
        if (started()) listen();
    }
    void onDisable() override {
        ads::AdLayer& layer = ads::AdLayer::of(world());
        layer.fullScreenOpened.unsubscribe(openSub_);
        layer.fullScreenClosed.unsubscribe(closeSub_);
        openSub_ = closeSub_ = 0;
    }

  private:
    void listen() {
        if (openSub_) return;
        ads::AdLayer& layer = ads::AdLayer::of(world());
        Ref<FullScreenPauseLink> self(this);
        openSub_ = layer.fullScreenOpened.subscribe([self] {
            if (auto* link = self.get()) link->opened();
        });
        closeSub_ = layer.fullScreenClosed.subscribe([self] {
            if (auto* link = self.get();
                link && !ads::AdLayer::of(link->world()).fullScreenShowing())
                if (GameObject* p = link->pauseObj.get()) p->setActive(false);
        });
    }
    void opened() {
        if (auto* handler = gameObject()->getComponent<OnFullScreenBannerShowHandler>())
            handler->onFullScreenBanner();
    }

    int openSub_ = 0, closeSub_ = 0;
};

// The pause object of an advert: while it is active the game's time stands still.
class TimeStandsStill : public ComponentT<TimeStandsStill> {
  public:
    void onEnable() override {
        before_ = world().time.timeScale;
        world().time.timeScale = 0;
    }
    void onDisable() override { world().time.timeScale = before_; }

  private:
    float before_ = 1;
};

}  // namespace

void addServices(World& w) {
    const ServiceConfig& cfg = ServiceConfig::current();
    advertising(w, cfg.ads);
    consent(w, cfg.policy);
    crossPromotion(w, cfg.crossPromotion);
}

void addFullScreenPause(World& w, GameObject* pauseObj) {
    GameObject* o = w.createObject("FullScreenPause");
    o->addComponent<OnFullScreenBannerShowHandler>()->PauseObj = pauseObj;
    o->addComponent<FullScreenPauseLink>()->pauseObj = pauseObj;
}

void addAdvertPause(World& w) {
    GameObject* pause = w.createObject("advert_pause");
    pause->setActive(false);
    pause->addComponent<TimeStandsStill>();
    addFullScreenPause(w, pause);
}

}  // namespace scene
