#include "scenes/Common.h"

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "framework/MSprite.h"

using namespace eng;

namespace scene {

GameObject* camera(World& w) {
    GameObject* cam = w.createObject("Main Camera");
    cam->localPosition = {0, 0, -10};
    cam->addComponent<Camera>()->orthographicSize = 3.6f;
    return cam;
}

GameObject* background(World& w, const std::string& image) {
    GameObject* bg = w.createObject("back");
    auto* r = bg->addComponent<SpriteRenderer>();
    r->sortingLayerName = "back";
    if (auto s = Sprite::load(image)) {
        // At the fitted scale (0.4693343) the image must span at least 16.8 x 7.2 world
        // units, the widest landscape view.
        constexpr float fitted = 0.4693343f;
        float ppu = std::min(s->rect.width * fitted / 16.8f, s->rect.height * fitted / 7.2f);
        r->sprite = Sprite::create(s->texture, s->rect, {0.5f, 0.5f}, ppu);
    }
    bg->addComponent<MSprite>();
    return bg;
}

GameObject* sprite(World& w, const std::string& name, const std::string& image, GameObject* parent,
                   Vec3 pos, const std::string& layer, int order) {
    GameObject* o = w.createObject(name, parent);
    o->localPosition = pos;
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprite::load(image);
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return o;
}

}  // namespace scene
