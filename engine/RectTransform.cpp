/*
 * Builds canvas elements and works out where they lie on screen. Nothing is cached: each query
 * climbs the chain of parents first, so a change to an ancestor shows at the next call.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace eng {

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
    // Looks at the direct parent only; if that has no RectTransform, the whole screen is the
    // parent rectangle.
    if (GameObject* p = gameObject()->parent())
        if (auto* prt = p->getComponent<RectTransform>()) parent = prt->screenRect();
    // With a parent at x 100 and 800 wide, anchor 0.5 and offset 10 give 100 + 400 + 10 = 510.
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

}  // namespace eng
