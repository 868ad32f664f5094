#include "framework/PanelRefit.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "engine/World.h"
#include "framework/ButtonFocus.h"
#include "framework/MScene.h"
#include "framework/PanelTransition.h"

using namespace eng;

// Opens what a rebuild kept, from the last start step of the new scene: made after the
// scene's objects, it starts after them, so their own starts have wired every panel.
class PanelReopen : public ComponentT<PanelReopen> {
  public:
    void start() override {
        if (auto* refit = world().findService<PanelRefit>()) refit->reopen();
        world().destroy(gameObject());
    }
};

void PanelRefit::take(MScene* screen) {
    screen_ = Ref<Component>(screen);
    inPlace_ = {};
    builtW_ = seenW_ = world_.screenWidth;
    builtH_ = seenH_ = world_.screenHeight;
}

void PanelRefit::take(Component* owner, InPlace hooks) {
    screen_ = Ref<Component>(owner);
    inPlace_ = std::move(hooks);
    builtW_ = seenW_ = world_.screenWidth;
    builtH_ = seenH_ = world_.screenHeight;
}

void PanelRefit::beginFrame() {
    if (pending_ && !inPlace_.rebuild) {
        // The scene built again at the end of the last frame.
        world_.createObject("panel_reopen")->addComponent<PanelReopen>();
        return;
    }
    Component* owner = screen_.get();
    if (!owner || owner->gameObject()->destroyed()) return;
    const int w = world_.screenWidth, h = world_.screenHeight;
    const double now = world_.time.realtime;
    if (w != seenW_ || h != seenH_) {
        seenW_ = w;
        seenH_ = h;
        seenAt_ = now;
    }
    if ((w == builtW_ && h == builtH_) || now - seenAt_ < kSettle) return;
    // A scene the player asked for (and that waits for its files) goes first.
    if (world_.sceneLoadHeld()) return;
    auto* screen = dynamic_cast<MScene*>(owner);
    if (!inPlace_.rebuild && screen && !screen->rebuildsNow()) return;
    kept_ = {};
    focus_.clear();
    for (auto* f : world_.findAll<ButtonFocus>())
        if (f->active && f->focused) focus_ = f->focused->name;
    builtW_ = w;
    builtH_ = h;
    pending_ = true;
    if (inPlace_.rebuild) {
        if (inPlace_.keep) inPlace_.keep(kept_);
        world_.guard("panel refit", [this] { inPlace_.rebuild(); });
        // Started after the panels just built, in this frame's start steps.
        world_.createObject("panel_reopen")->addComponent<PanelReopen>();
        return;
    }
    if (screen) screen->keepPanels(kept_);
    screen_ = {};
    world_.loadScene(world_.sceneName());
}

double PanelRefit::secondsUntilDue() const {
    if (pending_) return 0;
    if (!screen_ || (seenW_ == builtW_ && seenH_ == builtH_))
        return WorldService::secondsUntilDue();
    return std::max(0.0, seenAt_ + kSettle - world_.time.realtime);
}

void PanelRefit::reopen() {
    if (!pending_) return;
    pending_ = false;
    if (inPlace_.rebuild) {
        if (screen_ && inPlace_.reopen) inPlace_.reopen(kept_);
    } else if (auto* screen = dynamic_cast<MScene*>(screen_.get())) {
        screen->reopenPanels(kept_);
    } else {
        return;  // the scene built is not one that takes part
    }
    if (GameObject* b = focus_.empty() ? nullptr : world_.find(focus_))
        for (auto* f : world_.findAll<ButtonFocus>()) {
            f->focused = b;
            f->active = true;
        }
}

void PanelRefit::shownAtOnce(GameObject* layer) {
    if (!layer) return;
    layer->setActive(true);
    if (auto* t = layer->getComponent<PanelTransition>()) t->showAtOnce();
}
