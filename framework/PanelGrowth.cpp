#include "framework/PanelGrowth.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "framework/MApplication.h"
#include "framework/MLabel.h"
#include "framework/MViewCover.h"
#include "framework/PanelTransition.h"

using namespace eng;

namespace {
// Room left around a grown panel, of the view's width and height.
constexpr float kViewShare = 0.96f;

// The panels' body texts are made at about this size: where the view draws it smaller
// than can be read, the panel spreads as if the text size were that much larger.
constexpr float kBodyPoints = 22;
constexpr float kLeastPixels = 12;

float smallViewGrowth(World& w) {
    Camera* cam = Camera::main();
    if (!cam || cam->orthographicSize <= 0 || w.screenHeight <= 0) return 1;
    float perPoint = kBodyPoints / 100.0f * float(w.screenHeight) / (2 * cam->orthographicSize) /
                     w.input.pixelRatio();
    return std::max(1.0f, kLeastPixels / perPoint);
}

GameObject* panelOf(GameObject* layer) {
    for (GameObject* ch : layer->children())
        if (ch->name == layer->name + "_panel") return ch;
    return nullptr;
}
}  // namespace

void growPanels(World& w) {
    const float text = TextMesh::textScale;
    const float grow = std::max(text, text * smallViewGrowth(w));
    const Rect view = MApplication::instance().worldViewArea;
    for (PanelTransition* t : w.findAll<PanelTransition>(true)) {
        if (t->grown || grow == 1.0f) continue;
        t->grown = true;
        GameObject* layer = t->gameObject();
        GameObject* face = panelOf(layer);
        float wide = grow, tall = grow;
        if (face)
            if (auto* r = face->getComponent<SpriteRenderer>(); r && r->sprite) {
                Vec2 size = r->sprite->sizeInUnits();
                float pw = size.x * std::abs(face->localScale.x);
                float ph = size.y * std::abs(face->localScale.y);
                if (pw > 0 && ph > 0 && view.width > 0 && view.height > 0) {
                    wide = std::clamp(view.width * kViewShare / pw, 1.0f, grow);
                    tall = std::clamp(view.height * kViewShare / ph, 1.0f, grow);
                }
            }
        // The controls grow alike both ways, as far as the narrower room allows; where only
        // the width holds it back (a tall view), the rows spread down the height further
        // and the texts that may wrap or fit their width grow with them.
        const float step = std::min(wide, tall);
        const float rows = wide < tall ? tall : step;
        for (GameObject* ch : layer->children()) {
            if (ch->getComponent<MViewCover>()) continue;
            ch->localPosition = {ch->localPosition.x * step, ch->localPosition.y * rows,
                                 ch->localPosition.z};
            float sy = ch == face ? rows : step;
            ch->localScale = {ch->localScale.x * step, ch->localScale.y * sy, ch->localScale.z};
        }
        // Texts grow by the text size on their own: here only as far as the panel did, or
        // as the rows did for a text that keeps to a width.
        for (TextMesh* m : layer->getComponentsInChildren<TextMesh>(true)) {
            GameObject* o = m->gameObject();
            if (o->name.size() > 4 && o->name.ends_with("(sh)")) continue;  // follows its label
            auto* l = o->getComponent<MLabel>();
            const float textStep = (l && l->magikNumber > 0 ? rows / step : 1.0f) / text;
            o->localScale = {o->localScale.x * textStep, o->localScale.y * textStep,
                             o->localScale.z};
        }
        for (MLabel* l : layer->getComponentsInChildren<MLabel>(true))
            l->magikNumber *= step;
    }
}
