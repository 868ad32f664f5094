// Textures by resource path, loaded once; a missing one is remembered as nothing.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Sprite.h"

class MAssets {
  public:
    static std::shared_ptr<const eng::Sprite> getTexture(const std::string& key);
    static void clear();

  private:
    static inline std::unique_ptr<std::map<std::string, std::shared_ptr<const eng::Sprite>>>
        textures;
};
