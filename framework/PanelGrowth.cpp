#include "framework/PanelGrowth.h"

#include <algorithm>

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

GameObject* panelOf(GameObject* layer) {
    for (GameObject* ch : layer->children())
        if (ch->name == layer->name + "_panel") return ch;
    return nullptr;
}
}  // namespace

void growPanels(World& w) {
    const float text = TextMesh::textScale;
    const Rect view = MApplication::instance().worldViewArea;
    for (PanelTransition* t : w.findAll<PanelTransition>(true)) {
        if (t->grown || text == 1.0f) continue;
        t->grown = true;
        GameObject* layer = t->gameObject();
        float k = text;
        if (GameObject* p = panelOf(layer))
            if (auto* r = p->getComponent<SpriteRenderer>(); r && r->sprite) {
                Vec2 size = r->sprite->sizeInUnits();
                float pw = size.x * std::abs(p->localScale.x);
                float ph = size.y * std::abs(p->localScale.y);
                if (pw > 0 && ph > 0 && view.width > 0 && view.height > 0)
                    k = std::clamp(
                        std::min(view.width * kViewShare / pw, view.height * kViewShare / ph), 1.0f,
                        text);
            }
        const float step = k;
        for (GameObject* ch : layer->children()) {
            if (ch->getComponent<MViewCover>()) continue;
            ch->localPosition = {ch->localPosition.x * step, ch->localPosition.y * step,
                                 ch->localPosition.z};
            ch->localScale = {ch->localScale.x * step, ch->localScale.y * step, ch->localScale.z};
        }
        // Texts grow by the text size on their own: here only as far as the panel did.
        const float textStep = 1.0f / text;
        for (TextMesh* m : layer->getComponentsInChildren<TextMesh>(true)) {
            GameObject* o = m->gameObject();
            if (o->name.size() > 4 && o->name.ends_with("(sh)")) continue;  // follows its label
            o->localScale = {o->localScale.x * textStep, o->localScale.y * textStep,
                             o->localScale.z};
        }
        for (MLabel* l : layer->getComponentsInChildren<MLabel>(true))
            l->magikNumber *= step;
    }
}
