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
    // Nothing below changes the tree, so the kept list is walked in place.
    for (void* item : memoAll<BoxCollider2D>(false)) {
        auto* col = static_cast<BoxCollider2D*>(item);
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
            // Asked once per press; the press hooks read the same answer.
            bool over = input.isOverCanvas(ev.screen);
            input.noteOverCanvas(over);
            if (over) continue;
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
    if (events.empty() && time.frameCount % 8 != 0) {
        input.forgetOverCanvas();
        return;
    }
    BoxCollider2D* over = nullptr;
    if (!input.isPointerOverCanvas()) over = colliderAt(toWorld(input.pointer()));
    input.forgetOverCanvas();
    BoxCollider2D* old = hovered_.get();
    if (over != old) {
        if (old) sendPointer(old->gameObject(), &Component::onPointerExit);
        hovered_ = over;
        if (over) sendPointer(over->gameObject(), &Component::onPointerEnter);
    }
}

const std::vector<Renderer*>& World::renderersInDrawOrder() const {
    drawKeyed_.clear();
    for (void* item : memoAll<Renderer>(false)) {
        auto* r = static_cast<Renderer*>(item);
        if (r->enabled()) drawKeyed_.push_back({r->sortKey(), r});
    }
    // The order follows from the list alone: the same list sorts as last time.
    if (drawKeyed_ == drawKeyedLast_) return drawOrder_;
    drawKeyedLast_ = drawKeyed_;
    std::stable_sort(drawKeyed_.begin(), drawKeyed_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    drawOrder_.clear();
    for (auto& [key, r] : drawKeyed_)
        drawOrder_.push_back(r);
    return drawOrder_;
}

}  // namespace eng
