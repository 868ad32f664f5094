/*
 * The map is made on first use; clear() drops it, so later requests load again, while sprites
 * still held elsewhere stay alive.
 */
#include "framework/MAssets.h"

using namespace eng;

std::shared_ptr<const Sprite> MAssets::getTexture(const std::string& key) {
    if (!textures)
        textures = std::make_unique<std::map<std::string, std::shared_ptr<const Sprite>>>();
    auto it = textures->find(key);
    if (it == textures->end()) it = textures->emplace(key, Sprite::load(key)).first;
    return it->second;
}

void MAssets::clear() {
    textures.reset();
}
