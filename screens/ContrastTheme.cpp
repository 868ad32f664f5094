/*
 * Lays the high-contrast look over a scene that is already built, and puts plates behind the bonus
 * prices in either theme. `apply` finds objects by name and type, so it has to run after they are
 * created. It changes colours once and leaves two components behind: TextPlate keeps a plate
 * fitted to its text, and TileOutlines keeps an outline behind each tile. Both follow their
 * targets in every update, since texts and tiles change during play.
 */
#include "screens/ContrastTheme.h"

#include "board/Game.h"
#include "data/PlayerChoices.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "framework/MLabel.h"
#include "framework/PanelTransition.h"

using namespace eng;

namespace {

// One plain white image serves for plates and outlines alike: the colour tints it and the scale
// gives its size.
SpriteRenderer* whiteSprite(World& w, const std::string& name, GameObject* parent) {
    GameObject* o = w.createObject(name, parent);
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprite::load("ui/white");
    return r;
}

// The walk starts at the object itself, so an object that carries the transition counts too.
bool underOverlay(GameObject* o) {
    for (GameObject* p = o; p; p = p->parent())
        if (p->getComponent<PanelTransition>()) return true;
    return false;
}

constexpr Vec2 kPricePlate{0.36f, 0.19f};  // over the badge, clear of its coin
constexpr float kFace = 0.9f;              // of a tile image's width, its face

// Callers divide both width and height by this one side, so the image is taken to be square.
// Without a sprite it gives 1, which leaves the scale equal to the wanted size.
float imageSide(const SpriteRenderer* r) {
    return r && r->sprite ? r->sprite->sizeInUnits().x : 1.0f;
}

}  // namespace

namespace contrast {

namespace {
TextPlate* plateUnder(World& w, MLabel* l, Color c) {
    GameObject* o = l->gameObject();
    SpriteRenderer* plate = whiteSprite(w, o->name + "_plate", o);
    plate->color = c;
    plate->sortingLayerName = l->L_name;
    // One step below the label in the same layer, so the text is drawn over its plate.
    plate->sortingOrder = l->L_order - 1;
    auto* tp = o->addComponent<TextPlate>();
    tp->plate = plate->gameObject();
    return tp;
}
}  // namespace

void apply(World& w) {
    // The bonus prices are small and their badges let the picture through at some sizes:
    // a plate of their own in both themes.
    for (const char* name :
         {"s_bonus1_price", "s_bonus2_price", "s_bonus3_price", "s_bonus4_price"})
        if (GameObject* o = w.find(name))
            if (auto* l = o->getComponent<MLabel>()) plateUnder(w, l, kPlate)->fixed = kPricePlate;
    // Everything from here on belongs to high contrast alone; the price plates above do not depend
    // on the choice.
    if (!choices::highContrast(w)) return;
    for (Camera* c : w.findAll<Camera>(true))
        c->backgroundColor = kField;
    // The pictures go; what they stood for stays (the background keeps the layout).
    for (const char* name : {"back", "board_field"})
        if (GameObject* o = w.find(name))
            if (auto* r = o->getComponent<SpriteRenderer>()) r->color.a = 0;
    if (GameObject* cover = w.find("pause_cover"))
        if (auto* r = cover->getComponent<SpriteRenderer>()) r->color = kField;
    for (MLabel* l : w.findAll<MLabel>(true)) {
        GameObject* o = l->gameObject();
        // Labels on panels that carry a transition keep their own colours and get no plate.
        if (underOverlay(o)) continue;
        auto* t = o->getComponent<TextMesh>();
        if (!t) continue;
        t->color = kInk;
        l->shadow = false;
        // The prices already have their fixed plate, and a second one would lie on top of it.
        if (!o->getComponent<TextPlate>()) plateUnder(w, l, kPlate);
    }
    if (w.find("ob_pole")) w.createObject("tile_outlines")->addComponent<TileOutlines>();
}

}  // namespace contrast

void TextPlate::update() {
    GameObject* p = plate.get();
    auto* t = gameObject()->getComponent<TextMesh>();
    if (!p || !t) return;
    auto* r = p->getComponent<SpriteRenderer>();
    // A label with no visible text must not leave an empty plate on the screen.
    bool show = t->enabled() && !t->text.empty() && t->color.a > 0;
    if (r) r->setEnabled(show);
    if (!show) return;
    float side = imageSide(r);
    // A fixed size is in the label's own units and centred on it, so it scales with the label
    // whatever the text says.
    if (fixed.x > 0) {
        p->localPosition = {0, 0, 0};
        p->localScale = {fixed.x / side, fixed.y / side, 1};
        return;
    }
    Bounds b = t->bounds();
    Vec3 s = gameObject()->lossyScale();
    p->setPosition({b.center().x, b.center().y, gameObject()->position().z});
    // The bounds are in world units, but the plate is a child and takes on the label's scale, so
    // that is divided out. A text 2 wide with a pad of 0.1 and a label scale of 0.5 gives 2.2 /
    // 0.5 = 4.4, which shows as 2.2. A zero scale gives 0 instead of a division by zero.
    float sx = s.x != 0 ? (b.width() + 2 * pad) / side / s.x : 0;
    float sy = s.y != 0 ? (b.height() + 2 * pad) / side / s.y : 0;
    p->localScale = {sx, sy, 1};
    p->localRotation = 0;
}

void TextPlate::fields(FieldVisitor& v) {
    v.field("plate", plate);
    v.field("pad", pad);
    v.field("fixed", fixed);
}

void TileOutlines::update() {
    Game* g = Game::instance.get();
    if (!g) return;
    World& w = world();
    size_t n = size_t(g->m_ob.rows() * g->m_ob.cols()), k = 0;
    // The outlines are made as needed and reused; the list grows with the board but does not
    // shrink.
    while (lines_.size() < n) {
        SpriteRenderer* r = whiteSprite(w, "tile_outline", gameObject());
        r->color = contrast::kOutline;
        r->sortingLayerName = "Default";
        r->sortingOrder = -1;  // under the tiles (0), over the plain field
        lines_.push_back(r->gameObject());
    }
    for (int i = 0; i < g->m_ob.rows(); ++i)
        for (int j = 0; j < g->m_ob.cols(); ++j, ++k) {
            GameObject* line = lines_[k].get();
            if (!line) continue;
            GameObject* cell = g->m_ob(i, j).get();
            auto* cr = cell ? cell->getComponent<SpriteRenderer>() : nullptr;
            auto* lr = line->getComponent<SpriteRenderer>();
            bool show = cr && cell->activeInHierarchy() && cr->enabled() && cr->sprite;
            lr->setEnabled(show);
            if (!show) continue;
            // An image 1 unit wide has a face of 0.9; an outline width of 0.02 then makes the
            // line's square 0.94, showing 0.02 on each side.
            Bounds b = cr->bounds();
            float side = imageSide(lr);
            line->setPosition({b.center().x, b.center().y, cell->position().z});
            // The icon's image has a clear margin around the tile's face.
            line->localScale = {(b.width() * kFace + 2 * width) / side,
                                (b.height() * kFace + 2 * width) / side, 1};
            // Both alphas are multiplied in, so the outline fades together with its tile.
            lr->color.a = cr->color.a * cr->materialColor.a;
        }
    for (; k < lines_.size(); ++k)
        if (GameObject* line = lines_[k].get())
            line->getComponent<SpriteRenderer>()->setEnabled(false);
}

void TileOutlines::fields(FieldVisitor& v) {
    v.field("width", width);
}
