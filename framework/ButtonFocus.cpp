#include "framework/ButtonFocus.h"

#include <algorithm>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "framework/MButton.h"

using namespace eng;

std::vector<MButton*> ButtonFocus::reachable() const {
    std::vector<MButton*> out;
    World& w = world();
    for (auto* b : w.findAll<MButton>()) {
        auto* col = b->gameObject()->getComponent<BoxCollider2D>();
        if (!col || !col->enabled()) continue;
        auto* r = b->gameObject()->getComponent<SpriteRenderer>();
        // Invisible buttons are not offered to the keyboard.
        if (r && r->color.a * r->materialColor.a < 0.05f) continue;
        Vec3 c = col->bounds().center();
        // The hit test at the centre must return this very collider; one lying over it there rules
        // the button out, even if its edges are free.
        if (w.colliderAt({c.x, c.y}) != col) continue;
        // A canvas element over it would take the tap.
        if (Camera* cam = Camera::main()) {
            Vec3 s = cam->worldToScreen(c);
            if (w.input.isOverCanvas({s.x, s.y})) continue;
        }
        out.push_back(b);
    }
    return out;
}

// The down call clears a leftover cancel in MButton, so the up that follows can click.
void ButtonFocus::press(MButton* b) {
    b->onPointerDown();
    b->onPointerUp();
}

void ButtonFocus::update() {
    World& w = world();
    Input& in = w.input;
    // Arrows reach here only when nothing before (the board) took them: on the menu and
    // over a panel they walk the buttons as Tab does, so a d-pad alone gets everywhere.
    std::optional<Key> key = in.pendingKey();
    int step = 0;
    if (key == Key::Tab || key == Key::Right || key == Key::Down) step = 1;
    if (key == Key::BackTab || key == Key::Left || key == Key::Up) step = -1;
    if (step) {
        auto list = reachable();
        if (!list.empty()) {
            in.take(*key);
            auto it = std::find(list.begin(), list.end(),
                                focused ? focused->getComponent<MButton>() : nullptr);
            const long n = long(list.size());
            long at =
                it == list.end() ? (step > 0 ? 0 : n - 1) : ((it - list.begin()) + step + n) % n;
            focused = list[size_t(at)]->gameObject();
            active = true;
        }
    } else if (active && in.pending(Key::Enter)) {
        auto list = reachable();
        MButton* b = focused ? focused->getComponent<MButton>() : nullptr;
        if (b && std::find(list.begin(), list.end(), b) != list.end() && in.take(Key::Enter))
            press(b);
    }
    GameObject* m = marker.get();
    if (!m) return;
    MButton* b = focused ? focused->getComponent<MButton>() : nullptr;
    auto list = active && b ? reachable() : std::vector<MButton*>{};
    bool show = b && std::find(list.begin(), list.end(), b) != list.end();
    m->setActive(show);
    if (show) {
        auto* col = b->gameObject()->getComponent<BoxCollider2D>();
        Bounds bb = col->bounds();
        m->setPosition({bb.center().x, bb.center().y, 0});
        // A soft glow beyond the button: a quarter of a round one's side, round; most of a
        // wide plate's height, in the plate's shape (its middle lies under the plate).
        const float small = std::min(bb.width(), bb.height());
        const float large = std::max(bb.width(), bb.height());
        const float rim = small * (large > 1.5f * small ? 0.9f : 0.25f);
        if (auto* mr = m->getComponent<SpriteRenderer>())
            if (auto* br = b->gameObject()->getComponent<SpriteRenderer>()) {
                Vec2 image = mr->sprite ? mr->sprite->sizeInUnits() : Vec2{1, 1};
                m->localScale = {(bb.width() + rim) / image.x, (bb.height() + rim) / image.y, 1};
                mr->sortingLayerName = br->sortingLayerName;
                mr->sortingOrder = br->sortingOrder - 1;
            }
    }
}

void ButtonFocus::fields(FieldVisitor& v) {
    v.field("marker", marker);
    v.field("focused", focused);
    v.field("active", active);
}
