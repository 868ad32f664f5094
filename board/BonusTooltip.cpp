/*
 * Turns pointer events and frame ticks into a box with a bonus's name and price. The event handler
 * only records what the pointer did; the tick then works out which of the four buttons is meant, 0
 * for none, and passes that number on to the code that fills, sizes, places or hides the box. A
 * hovering mouse gets its answer on the next tick, while a press must first last holdTime without
 * wandering off. Button numbers run from 1 to 4, one more than the model::Bonus values.
 */
#include "board/BonusTooltip.h"

#include <algorithm>
#include <cmath>

#include "data/InterfaceText.h"
#include "data/Localize.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "framework/MButton.h"

using namespace eng;

namespace {
constexpr float kPad = 0.14f;     // around the text, world units
constexpr float kMargin = 0.08f;  // between the box and the view's edge

// Indexed by the enum's value without a check: the rows must stay in the order of model::Bonus,
// with one row for each value.
const InterfaceText& nameOf(model::Bonus b) {
    static const InterfaceText names[] = {
        {"Hint", "提示", "Tipp", "Pista", "Indice", "Indizio", "ヒント", "힌트", "Podpowiedź",
         "Dica", "Подсказка"},
        {"Bomb", "炸弹", "Bombe", "Bomba", "Bombe", "Bomba", "爆弾", "폭탄", "Bomba", "Bomba",
         "Бомба"},
        {"Extra time", "加时", "Extrazeit", "Tiempo extra", "Temps bonus", "Tempo extra",
         "時間延長", "추가 시간", "Dodatkowy czas", "Tempo extra", "Доп. время"},
        {"Reshuffle", "重新洗牌", "Mischen", "Barajar", "Mélanger", "Rimescola", "シャッフル",
         "섞기", "Przetasuj", "Embaralhar", "Перемешать"},
    };
    return names[int(b)];
}

GameObject* bonusObject(int n) {
    return World::current().find("s_bonus" + std::to_string(n));
}
}  // namespace

std::string BonusTooltip::tipText(model::Bonus b) {
    std::string t = nameOf(b).text();
    t += ' ';
    t += std::to_string(model::price(b));
    return t;
}

// The bonus under the screen point, if no overlay lies over it.
int BonusTooltip::pointedBonus(Vec2 screen) const {
    Camera* cam = Camera::main();
    // Without a main camera the point cannot be turned into world units, so nothing counts as
    // pointed at.
    if (!cam) return 0;
    Vec3 p = cam->screenToWorld({screen.x, screen.y, 0});
    for (int n = 1; n <= 4; ++n) {
        GameObject* b = bonusObject(n);
        auto* col = b ? b->getComponent<BoxCollider2D>() : nullptr;
        if (!col) continue;
        Bounds r = col->bounds();
        // The bounds are compared directly, edges included, instead of asking which collider was
        // hit.
        if (p.x < r.min.x || p.x > r.max.x || p.y < r.min.y || p.y > r.max.y) continue;
        // Something drawn above the button (an overlay's blocker) takes the pointer.
        BoxCollider2D* top = world().colliderAt({p.x, p.y});
        // Only a strictly higher sort key hides the bonus. If either object has no renderer, or
        // the keys are equal, the bonus still counts as pointed at.
        if (top && top != col) {
            auto* mine = b->getComponent<Renderer>();
            auto* theirs = top->gameObject()->getComponent<Renderer>();
            if (mine && theirs && theirs->sortKey() > mine->sortKey()) return 0;
        }
        return n;
    }
    return 0;
}

void BonusTooltip::onEnable() {
    world().input.addLayer(this, -1000);  // asked last; it takes nothing
}

void BonusTooltip::onDisable() {
    world().input.removeLayer(this);
    // A press cut off by disabling would get no Up here, and would otherwise go on counting after
    // the next enable.
    pressed_ = hovering_ = held_ = false;
}

void BonusTooltip::pointer(PointerEventType type, Vec2 screen) {
    // Kept for every event, because the hit test is made later, in update().
    at_ = screen;
    switch (type) {
        case PointerEventType::Down:
            // A new press restarts the hold from zero and ends hovering, so a name the mouse was
            // showing goes away until the hold is long enough.
            pressed_ = true;
            pressAt_ = screen;
            pressTime_ = 0;
            moved_ = held_ = hovering_ = false;
            break;
        // Once moved_ is set it stays set until the next Down: sliding back to the starting point
        // does not bring the name back.
        case PointerEventType::Move:
            if (!pressed_)
                hovering_ = true;  // only a mouse moves without a press
            else if (!world().input.stillFrom(pressAt_, screen))
                moved_ = true;  // scrolling, not asking
            break;
        case PointerEventType::Up:
            pressed_ = held_ = hovering_ = false;  // no name until the mouse moves again
            break;
    }
}

void BonusTooltip::update() {
    bool pressed = pressed_;
    Vec2 p = at_;
    // Unscaled time, so a hold also counts while the game's time scale is 0.
    if (pressed) pressTime_ += world().time.unscaledDeltaTime;
    int n = 0;
    if (pressed) {
        int under = pointedBonus(p);
        // A finger held still sends no events, and this component ticks on demand, so it has to
        // ask for the tick that completes the hold. After 0.2 s of a 0.5 s hold it asks for one
        // within 0.3 s.
        if (!held_ && pressTime_ < holdTime)
            world().wakeWithin(std::max(0.0, double(holdTime - pressTime_)));
        // Both the present point and the point of the press must lie on the same bonus, so a small
        // drift across to a neighbour shows nothing.
        if (under && !moved_ && pressTime_ >= holdTime && under == pointedBonus(pressAt_)) {
            n = under;
            // Cancelled once, as the hold completes, so that the release is not taken as a click
            // that buys. Setting held_ also ends the wake requests above.
            if (!held_)
                if (auto* b = bonusObject(n)->getComponent<MButton>()) b->cancelClick();
            held_ = true;
        }
    } else if (hovering_) {
        n = pointedBonus(p);
    }
    show(n);
}

void BonusTooltip::show(int n) {
    GameObject* b = box.get();
    if (!b) return;
    if (n == 0) {
        if (showing_) b->setActive(false);
        showing_ = 0;
        return;
    }
    // The text is laid out and measured only when the bonus changes, or when something else has
    // switched the box off meanwhile.
    if (n == showing_ && b->activeSelf()) return;
    showing_ = n;
    b->setActive(true);
    auto* t = text ? text->getComponent<TextMesh>() : nullptr;
    if (!t) return;
    t->text = tipText(model::Bonus(n - 1));
    // Never under the least readable size where the HUD is drawn small (a short window):
    // the box grows with the text instead.
    if (baseSize_ == 0) baseSize_ = t->fontSize;
    t->fontSize = std::max(baseSize_, Localize::leastFontSize(*t));
    // Measured after the text and font size are set, since the box is sized from the result.
    Bounds tb = t->bounds();
    // Half sizes, with less padding above and below (0.084) than at the sides (0.14).
    float hw = tb.width() * 0.5f + kPad, hh = tb.height() * 0.5f + kPad * 0.6f;
    if (GameObject* bg = back.get())
        if (auto* r = bg->getComponent<SpriteRenderer>(); r && r->sprite) {
            Vec2 unit = r->sprite->sizeInUnits();
            // Scale is wanted size over the sprite's own size: text 1 unit wide gives hw = 0.64,
            // so a one-unit square is stretched to 1.28. The check above avoids dividing by zero.
            if (unit.x > 0 && unit.y > 0) bg->localScale = {2 * hw / unit.x, 2 * hh / unit.y, 1};
        }
    // Above the button, inside the view whatever its shape.
    Vec3 at = bonusObject(n)->position();
    at.y += lift;
    if (Camera* cam = Camera::main()) {
        Vec3 lo = cam->viewportToWorld({0, 0, 0}), hi = cam->viewportToWorld({1, 1, 0});
        // std::clamp needs its lower limit not to exceed the upper one. In a view narrower than
        // the box the max makes both equal, and the box keeps to the left margin; the same goes
        // for the bottom margin below.
        at.x = std::clamp(at.x, lo.x + hw + kMargin,
                          std::max(lo.x + hw + kMargin, hi.x - hw - kMargin));
        at.y = std::clamp(at.y, lo.y + hh + kMargin,
                          std::max(lo.y + hh + kMargin, hi.y - hh - kMargin));
    }
    b->setPosition({at.x, at.y, 0});
}

// Only the references and the tuning values are visited; the state of the press and the shown
// number are not.
void BonusTooltip::fields(FieldVisitor& v) {
    v.field("box", box);
    v.field("back", back);
    v.field("text", text);
    v.field("holdTime", holdTime);
    v.field("lift", lift);
}
