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
Ref<GameObject>& pressed() {
    static Ref<GameObject> p;
    return p;
}
Ref<GameObject>& focus() {
    static Ref<GameObject> f;
    return f;
}

bool isControl(GameObject* o) {
    auto* b = o->getComponent<UIButton>();
    auto* t = o->getComponent<UIToggle>();
    return (b && b->enabled() && b->interactable) || (t && t->enabled() && t->interactable);
}

bool coversScreen(const Rect& r) {
    World& w = World::current();
    return r.x <= 0.5f && r.y <= 0.5f && r.xMax() >= float(w.screenWidth) - 0.5f &&
           r.yMax() >= float(w.screenHeight) - 0.5f;
}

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
        for (auto* rt : c->gameObject()->getComponentsInChildren<RectTransform>()) {
            GameObject* o = rt->gameObject();
            if (!covers(o, p)) continue;
            if (isControl(o))
                best = o;
            else if (takesTaps(o))
                best = nullptr;  // something on top of the button swallows the tap
        }
    return best;
}
}  // namespace

GameObject* canvasElement(World& w, const std::string& name, GameObject* parent, Vec2 anchorMin,
                          Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    GameObject* o = w.createObject(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->offsetMin = offsetMin;
    rt->offsetMax = offsetMax;
    return o;
}

Rect RectTransform::screenRect() const {
    World& w = World::current();
    Rect parent{0, 0, float(w.screenWidth), float(w.screenHeight)};
    if (GameObject* p = gameObject()->parent())
        if (auto* prt = p->getComponent<RectTransform>()) parent = prt->screenRect();
    float x0 = parent.x + anchorMin.x * parent.width + offsetMin.x;
    float y0 = parent.y + anchorMin.y * parent.height + offsetMin.y;
    float x1 = parent.x + anchorMax.x * parent.width + offsetMax.x;
    float y1 = parent.y + anchorMax.y * parent.height + offsetMax.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::fields(FieldVisitor& v) {
    v.field("anchorMin", anchorMin);
    v.field("anchorMax", anchorMax);
    v.field("offsetMin", offsetMin);
    v.field("offsetMax", offsetMax);
    v.field("pivot", pivot);
}

void Canvas::awake() {
    world().service<CanvasLayer>();
}

void Canvas::fields(FieldVisitor& v) {
    v.field("sortingOrder", sortingOrder);
}

std::vector<Canvas*> Canvas::inDrawOrder() {
    auto all = World::current().findAll<Canvas>();
    std::stable_sort(all.begin(), all.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    all.erase(std::remove_if(all.begin(), all.end(), [](Canvas* c) { return !c->enabled(); }),
              all.end());
    return all;
}

bool Canvas::hit(Vec2 p) {
    for (auto* c : inDrawOrder())
        for (auto* rt : c->gameObject()->getComponentsInChildren<RectTransform>())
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
    if (!o || !o->activeInHierarchy() || !covers(o, p)) return false;
    act(o);
    return true;
}

std::optional<std::vector<GameObject*>> Canvas::dialogControls() {
    bool dialog = false;
    std::vector<std::pair<Rect, GameObject*>> found;
    for (auto* c : inDrawOrder())
        for (auto* rt : c->gameObject()->getComponentsInChildren<RectTransform>()) {
            GameObject* o = rt->gameObject();
            Rect r = rt->screenRect();
            if (takesTaps(o) && coversScreen(r)) {
                dialog = true;  // what lies beneath this blocker is out of reach
                found.clear();
            } else if (dialog && isControl(o)) {
                found.push_back({r, o});
            }
        }
    if (!dialog) return std::nullopt;
    // Reading order: top to bottom, then left to right.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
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
            focus() = (at == list.end() || at + 1 == list.end()) ? list.front() : *(at + 1);
            break;
        case Key::Up:
        case Key::Left:
            focus() = (at == list.end() || at == list.begin()) ? list.back() : *(at - 1);
            break;
        case Key::Enter:
            if (at != list.end()) act(*at);
            break;
        case Key::Back:
            break;  // a dialog closes by its own buttons only
    }
}

void UIImage::fields(FieldVisitor& v) {
    v.field("sprite", sprite);
    v.field("color", color);
    v.field("raycastTarget", raycastTarget);
}

int UIText::shownFontSize() const {
    if (!bestFit) return fontSize;
    auto* rt = gameObject()->getComponent<RectTransform>();
    if (!rt) return bestFitMax;
    Rect r = rt->screenRect();
    for (int size = bestFitMax; size > bestFitMin; --size) {
        Vec2 em = TextMesh::measure(text, size);
        if (em.x * size <= r.width && em.y * size <= r.height) return size;
    }
    return bestFitMin;
}

void UIText::fields(FieldVisitor& v) {
    v.field("text", text);
    v.field("font", font);
    v.field("fontSize", fontSize);
    v.field("bestFit", bestFit);
    v.field("bestFitMin", bestFitMin);
    v.field("bestFitMax", bestFitMax);
    v.field("alignment", alignment);
    v.field("color", color);
    v.field("raycastTarget", raycastTarget);
}

void UIButton::fields(FieldVisitor& v) {
    bool click = bool(onClick);
    v.field("onClick", click);
    v.field("interactable", interactable);
}

void UIToggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    if (GameObject* g = graphic.get()) g->setActive(on);
    if (onValueChanged) {
        auto f = onValueChanged;
        f(on);
    }
}

void UIToggle::onEnable() {
    if (GameObject* g = graphic.get()) g->setActive(isOn_);
}

void UIToggle::fields(FieldVisitor& v) {
    v.field("isOn", isOn_);
    v.field("interactable", interactable);
    v.field("graphic", graphic);
}

}  // namespace eng
