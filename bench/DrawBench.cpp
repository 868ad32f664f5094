// One frame drawn offscreen (software renderer) at 1280 x 720: the packaged background
// and 200 tiles of the packaged icons, a few of them turned, plus a line of world text.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "engine/base/Resources.h"
#include "engine/sdl/Offscreen.h"

#ifndef PAIRLINK_ASSETS_DIR
#define PAIRLINK_ASSETS_DIR "assets"
#endif

using namespace eng;

namespace {

void BM_Draw200Sprites(benchmark::State& state) {
    Resources::setRoot(PAIRLINK_ASSETS_DIR);
    World w;
    w.createObject("camera")->addComponent<Camera>();
    auto* bg = w.createObject("background")->addComponent<SpriteRenderer>();
    bg->sprite = Sprite::load("ui/background");
    bg->sortingLayerName = "back";
    for (int i = 0; i < 200; ++i) {
        char path[32];
        std::snprintf(path, sizeof path, "icons/icon_%02d", i % 20 + 1);
        GameObject* o = w.createObject(path);
        o->localPosition = {float(i % 20) * 0.62f - 5.9f, float(i / 20) * 0.62f - 2.8f, 0};
        if (i % 10 == 0) o->localRotation = 15;
        auto* r = o->addComponent<SpriteRenderer>();
        r->sprite = Sprite::load(path);
        r->sortingLayerName = "main";
    }
    auto* text = w.createObject("title")->addComponent<TextMesh>();
    text->text = "Level 12";
    text->sortingLayerName = "ui";
    sdl::Offscreen target(1280, 720);
    target.draw(w);  // loads the textures
    for (auto _ : state) {
        target.painter().invalidate();  // drawn whole, not repainted in part
        target.draw(w);
        benchmark::DoNotOptimize(target.pixel(640, 360));
    }
}
BENCHMARK(BM_Draw200Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
