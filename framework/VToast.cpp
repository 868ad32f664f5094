/*
 * Builds the toast from scratch on each call: a canvas root, a faint back panel, an opaque fill
 * and a best-fit label, then schedules its removal. staticObj refers to the current root and ties
 * the steps together: a new call destroys what it finds there, and the delayed call does the same
 * later.
 */
#include "framework/VToast.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

using namespace eng;

namespace {
constexpr const char* kToastId = "toast";
}  // namespace

void VToast::Show(const std::string& messageEn, const std::string& messageRu) {
    ShowToast(World::current().platform.language == "Russian" ? messageRu : messageEn);
}

void VToast::ShowToast(const std::string& messageTxt) {
    World& w = World::current();
    if (GameObject* old = staticObj.get()) w.destroy(old);
    GameObject* root = w.createObject("Toast");
    root->addComponent<Canvas>()->sortingOrder = 1;
    staticObj = root;

    GameObject* panel = canvasElement(w, "panel", root, {0.2f, 0.15f}, {0.8f, 0.21f});
    panel->getComponent<RectTransform>()->pivot = {0.5f, 0};
    auto* back = panel->addComponent<UIImage>();
    back->color = {0, 0, 0, 0.2f};
    back->raycastTarget = false;

    GameObject* inner = canvasElement(w, "inner", panel, {0, 0}, {1, 1}, {2, 2}, {-2, -2});
    auto* fill = inner->addComponent<UIImage>();
    fill->color = {0.3f, 0.3f, 0.3f, 1};
    fill->raycastTarget = false;

    GameObject* label = canvasElement(w, "text", panel, {0, 0}, {1, 1}, {5, 2}, {-5, -2});
    auto* t = label->addComponent<UIText>();
    t->text = messageTxt;
    t->font = "Arial.ttf";
    t->bestFit = true;
    t->bestFitMin = 8;
    t->bestFitMax = 50;
    t->color = Color::white();
    t->alignment = TextAnchor::MiddleCenter;
    t->alignByGeometry = true;
    t->raycastTarget = false;

    // The pending removal must go first, as its callback destroys whatever staticObj refers to
    // when it fires: a toast shown 1.5 s after another would otherwise vanish after 0.5 s.
    w.tweens.kill(kToastId);
    w.tweens.delayedCall(kToastId, showTime, [] {
        if (GameObject* o = staticObj.get()) World::current().destroy(o);
    });
}
