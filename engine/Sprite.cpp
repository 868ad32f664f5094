/*
 * Makes sprites either from a whole packaged image, shared through a cache, or from a chosen part
 * of a texture, new on each call.
 */
#include "engine/Sprite.h"

#include <unordered_map>

namespace eng {

// Returns a reference so the scale can be changed; sprites already loaded keep the value they were
// made with.
float& Sprite::packagedPixelsPerUnit() {
    static float ppu = 200;
    return ppu;
}

std::shared_ptr<const Sprite> Sprite::load(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<const Sprite>> cache;
    // The resource root is part of the key, so the same path under another root is loaded
    // separately.
    std::string key = Resources::root().string() + "|" + path;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const Sprite> result;
    if (auto tex = Resources::loadImage(path)) {
        auto s = std::make_shared<Sprite>();
        auto slash = path.find_last_of('/');
        s->name = slash == std::string::npos ? path : path.substr(slash + 1);
        s->texture = tex;
        s->rect = {0, 0, float(tex->width), float(tex->height)};
        s->pixelsPerUnit = packagedPixelsPerUnit();
        result = s;
    }
    // A missing image is cached as null too, so later calls do not look for it again.
    cache[key] = result;
    return result;
}

std::shared_ptr<const Sprite> Sprite::create(std::shared_ptr<const ImageInfo> texture, Rect rect,
                                             Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (texture) {
        auto slash = texture->path.find_last_of('/');
        s->name = slash == std::string::npos ? texture->path : texture->path.substr(slash + 1);
    }
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace eng
