// Pieces every scene builder uses: the camera, a background, sprites, labels.
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace scene {

// The main camera at the origin; its size is set by the application frame.
eng::GameObject* camera(eng::World& w);
// The background: a sprite sized so that at the scene base's fitted scale it covers
// every landscape shape from 4:3 to 21:9.
eng::GameObject* background(eng::World& w, const std::string& image);
// An object with a sprite renderer showing a packaged image.
eng::GameObject* sprite(eng::World& w, const std::string& name, const std::string& image,
                        eng::GameObject* parent = nullptr, eng::Vec3 pos = {},
                        const std::string& layer = "Default", int order = 0);

}  // namespace scene
