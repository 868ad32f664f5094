/*
 * Sends taps and key presses to the buttons and toggles of the canvases, walking their rectangles
 * in draw order so that a later element wins over an earlier one. A Down remembers the control
 * under the pointer and the Up that follows acts on it. Keys are taken only while a dialog is
 * shown, and move a focus kept apart from the press. Press and focus are single values shared by
 * all canvases.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"
#include "engine/World.h"

namespace eng {

namespace {
// Set by a Down and emptied by the next Up; being a Ref, it reads null if the control is destroyed
// in between.
Ref<GameObject>& pressed() {
    static Ref<GameObject> p;
    return p;
}
// Not cleared when a dialog closes: keys() looks it up among the current controls, and one not
// found there counts as no focus.
Ref<GameObject>& focus() {
    static Ref<GameObject> f;
    return f;
}

bool isControl(GameObject* o) {
    auto* b = o->getComponent<UIButton>();
    auto* t = o->getComponent<UIToggle>();
    return (b && b->enabled() && b->interactable) || (t && t->enabled() && t->interactable);
}

// Allows half a pixel of rounding at each edge: on a screen 1080 wide, a rectangle from 0.4 to
// 1079.6 still spans the width.
bool coversScreen(const Rect& r) {
    World& w = World::current();
    return r.x <= 0.5f && r.y <= 0.5f && r.xMax() >= float(w.screenWidth) - 0.5f &&
           r.yMax() >= float(w.screenHeight) - 0.5f;
}

// A button that is not interactable or has no handler is passed over, and a toggle on the same
// object is tried.
void act(GameObject* o) {
    if (auto* b = o->getComponent<UIButton>(); b && b->interactable && b->onClick) {
        auto click = b->onClick;  // the handler may destroy the button
        click();
    } else if (auto* t = o->getComponent<UIToggle>(); t && t->interactable) {
        t->setIsOn(!t->isOn());
    }
}

bool takesTaps(GameObject* o) {
    if (auto* i = o->getComponent<UIImage>(); i && i->raycastTarget) return true;
    if (auto* t = o->getComponent<UIText>(); t && t->raycastTarget) return true;
    return false;
}

bool covers(GameObject* o, Vec2 p) {
    auto* rt = o->getComponent<RectTransform>();
    return rt && rt->screenRect().contains(p);
}

// The canvases of a world as one screen layer, made when the first canvas wakes.
class CanvasLayer : public WorldService, public ScreenLayer {
  public:
    explicit CanvasLayer(World& world) : world_(world) {
        world_.input.addLayer(this, Canvas::kLayerOrder);
    }
    ~CanvasLayer() override { world_.input.removeLayer(this); }
    bool covers(Vec2 p) const override { return Canvas::hit(p); }
    void pointer(PointerEventType type, Vec2 p) override { Canvas::pointer(type, p); }
    bool keys() override {
        // Canvas::keys() returns nothing, so a taken press is recognised by the key being pending
        // before and gone after.
        bool had = world_.input.pendingKey().has_value();
        Canvas::keys();
        return had && !world_.input.pendingKey();
    }

  private:
    World& world_;
};

// The element that would take a press at p: the last drawn (topmost) one.
GameObject* pressable(Vec2 p) {
    GameObject* best = nullptr;
    for (auto* c : Canvas::inDrawOrder())
        for (auto* rt : World::current().findAllUnder<RectTransform>(c->gameObject())) {
            GameObject* o = rt->gameObject();
            if (!covers(o, p)) continue;
            // Asked before takesTaps(), since a button's own image may take taps too and would
            // then clear the button instead of choosing it.
            if (isControl(o))
                best = o;
            else if (takesTaps(o))
                best = nullptr;  // something on top of the button swallows the tap
        }
    return best;
}
}  // namespace

void Canvas::awake() {
    world().service<CanvasLayer>();
}

void Canvas::fields(FieldVisitor& v) {
    v.field("sortingOrder", sortingOrder);
}

std::vector<Canvas*> Canvas::inDrawOrder() {
    auto all = World::current().findAll<Canvas>();
    // Stable, so canvases of equal order keep the order findAll gave them.
    std::stable_sort(all.begin(), all.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    all.erase(std::remove_if(all.begin(), all.end(), [](Canvas* c) { return !c->enabled(); }),
              all.end());
    return all;
}

bool Canvas::hit(Vec2 p) {
    for (auto* c : inDrawOrder())
        for (auto* rt : World::current().findAllUnder<RectTransform>(c->gameObject()))
            if (takesTaps(rt->gameObject()) && rt->screenRect().contains(p)) return true;
    return false;
}

bool Canvas::pointer(PointerEventType type, Vec2 p) {
    if (type == PointerEventType::Down) {
        pressed() = pressable(p);
        return bool(pressed());
    }
    if (type != PointerEventType::Up) return bool(pressed());
    GameObject* o = pressed().get();
    pressed().reset();
    // Releasing off the control cancels the tap. The press is already cleared by then, so it
    // cannot act on a later Up.
    if (!o || !o->activeInHierarchy() || !covers(o, p)) return false;
    act(o);
    return true;
}

std::optional<std::vector<GameObject*>> Canvas::dialogControls() {
    bool dialog = false;
    std::vector<std::pair<Rect, GameObject*>> found;
    for (auto* c : inDrawOrder())
        for (auto* rt : World::current().findAllUnder<RectTransform>(c->gameObject())) {
            GameObject* o = rt->gameObject();
            Rect r = rt->screenRect();
            // Each further blocker starts the list anew: button A, blocker, button B, blocker,
            // button C leaves only C. A full-screen button that takes taps counts as a blocker
            // here, not as a control.
            if (takesTaps(o) && coversScreen(r)) {
                dialog = true;  // what lies beneath this blocker is out of reach
                found.clear();
            } else if (dialog && isControl(o)) {
                found.push_back({r, o});
            }
        }
    // An empty list is a different answer: a dialog without controls, for which keys() still takes
    // the key.
    if (!dialog) return std::nullopt;
    // Reading order: top to bottom, then left to right.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        // y grows upwards, so the greater top edge comes first. Tops at 500 and 500.3 count as one
        // row, ordered by x.
        if (std::abs(a.first.yMax() - b.first.yMax()) > 0.5f)
            return a.first.yMax() > b.first.yMax();
        return a.first.x < b.first.x;
    });
    std::vector<GameObject*> out;
    for (auto& [r, o] : found)
        out.push_back(o);
    return out;
}

GameObject* Canvas::focused() {
    return focus().get();
}

void Canvas::keys() {
    Input& in = World::current().input;
    std::optional<Key> key = in.pendingKey();
    if (!key) return;
    auto controls = dialogControls();
    if (!controls) return;
    in.take(*key);  // nothing beneath the dialog sees it
    const auto& list = *controls;
    if (list.empty()) return;
    auto at = std::find(list.begin(), list.end(), focus().get());
    switch (*key) {
        case Key::Tab:
        case Key::Down:
        case Key::Right:
            // Wraps around: with controls A, B, C, Tab goes from C to A, and with no focus it
            // starts at A.
            focus() = (at == list.end() || at + 1 == list.end()) ? list.front() : *(at + 1);
            break;
        case Key::Up:
        case Key::Left:
        case Key::BackTab:
            focus() = (at == list.end() || at == list.begin()) ? list.back() : *(at - 1);
            break;
        case Key::Enter:
            // Without a focus in this dialog the press is used up and nothing happens.
            if (at != list.end()) act(*at);
            break;
        case Key::Back:
            break;  // a dialog closes by its own buttons only
        case Key::Undo:
            break;
    }
}

}  // namespace eng
