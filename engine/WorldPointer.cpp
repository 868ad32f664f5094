// World: pointer routing (presses to the topmost collider, drags and releases to the
// one that took the press, pointer over and leave) and the drawing order.
#include <algorithm>
#include <tuple>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace eng {

// ---- pointer ----

BoxCollider2D* World::colliderAt(Vec2 p) const {
    BoxCollider2D* best = nullptr;
    std::tuple<int, int, uint64_t> bestKey{};
    for (auto* col : findAll<BoxCollider2D>()) {
        if (!col->enabled() || !col->overlapPoint(p)) continue;
        GameObject* o = col->gameObject();
        std::pair<int, int> k{Renderer::layerIndex("Default"), 0};
        if (auto* r = o->getComponent<Renderer>()) k = r->sortKey();
        std::tuple<int, int, uint64_t> key{k.first, k.second, o->id()};
        if (!best || key > bestKey) {
            best = col;
            bestKey = key;
        }
    }
    return best;
}

void World::sendPointer(GameObject* obj, void (Component::*hook)()) {
    if (!obj || obj->destroyed() || !obj->activeInHierarchy()) return;
    std::vector<Component*> comps;
    for (auto& c : obj->components_)
        comps.push_back(c.get());
    for (auto* c : comps)
        if (!c->destroyed() && c->enabled_) guard("pointer", [&] { (c->*hook)(); });
}

void World::dispatchPointer(const std::vector<PointerEvent>& events) {
    Camera* cam = Camera::main();
    auto toWorld = [&](Vec2 s) {
        if (!cam) return Vec2{s.x, s.y};
        Vec3 w = cam->screenToWorld({s.x, s.y, 0});
        return Vec2{w.x, w.y};
    };
    for (const auto& ev : events) {
        if (ev.button == PointerButton::Secondary) {
            if (ev.type == PointerEventType::Down) input.setSecondary(ev.screen, true);
            if (ev.type == PointerEventType::Up) input.setSecondary(ev.screen, false);
            continue;
        }
        bool pressed = ev.type == PointerEventType::Down ||
                       (ev.type == PointerEventType::Move && input.pointerPressed());
        input.setPointer(ev.screen, pressed);
        input.layersPointer(ev.type, ev.screen);
        if (ev.type == PointerEventType::Down) {
            pressTarget_.reset();
            if (input.isOverCanvas(ev.screen)) continue;
            if (auto* col = colliderAt(toWorld(ev.screen))) {
                pressTarget_ = col;
                sendPointer(col->gameObject(), &Component::onPointerDown);
            }
        } else if (ev.type == PointerEventType::Move) {
            if (auto* col = pressTarget_.get())
                if (col->enabled()) sendPointer(col->gameObject(), &Component::onPointerDrag);
        } else {
            if (auto* col = pressTarget_.get())
                if (col->enabled()) sendPointer(col->gameObject(), &Component::onPointerUp);
            pressTarget_.reset();
        }
    }
    // Pointer over and leave follow the collider under the pointer: after input, and a few
    // times a second for what moves under a still pointer.
    if (events.empty() && time.frameCount % 8 != 0) return;
    BoxCollider2D* over = nullptr;
    if (!input.isPointerOverCanvas()) over = colliderAt(toWorld(input.pointer()));
    BoxCollider2D* old = hovered_.get();
    if (over != old) {
        if (old) sendPointer(old->gameObject(), &Component::onPointerExit);
        hovered_ = over;
        if (over) sendPointer(over->gameObject(), &Component::onPointerEnter);
    }
}

std::vector<Renderer*> World::renderersInDrawOrder() const {
    std::vector<Renderer*> all;
    for (auto* r : findAll<Renderer>())
        if (r->enabled()) all.push_back(r);
    std::stable_sort(all.begin(), all.end(),
                     [](Renderer* a, Renderer* b) { return a->sortKey() < b->sortKey(); });
    return all;
}

}  // namespace eng
