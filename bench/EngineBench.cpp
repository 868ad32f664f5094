// One engine frame of a scene with 200 objects (sprite, collider, a ticking component,
// a routine each), with the pointer over the scene.
#include <benchmark/benchmark.h>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

using namespace eng;

namespace {

// The load each object carries: update adds the elapsed seconds to angle, and the routine turns
// angle into a scale, about 1.01 after one second.
struct Spinner : ComponentT<Spinner> {
    float angle = 0;
    void update() override { angle += world().time.deltaTime; }
    Routine pulse() {
        // The routine never ends; co_await is what gives control back to the frame, and at 60
        // frames a second the wait covers about three of them.
        for (;;) {
            gameObject()->localScale.x = 1 + 0.01f * angle;
            co_await Wait(0.05f);
        }
    }
    void start() override { startRoutine(pulse()); }
};

void BM_Frame200Objects(benchmark::State& state) {
    World w;
    w.createObject("cam")->addComponent<Camera>();
    GameObject* root = w.createObject("root");
    for (int i = 0; i < 200; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        GameObject* o = w.createObject(name, root);
        o->localPosition = {float(i % 20) * 0.5f - 5, float(i / 20) * 0.5f - 2.5f, 0};
        o->addComponent<SpriteRenderer>();
        o->addComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
        o->addComponent<Spinner>();
    }
    w.input.queuePointer(PointerEventType::Move, {640, 360});
    // One untimed frame first, so the queued pointer move and the objects' start-up work stay out
    // of the measurements.
    w.frame(1.0f / 60);
    for (auto _ : state) {
        w.frame(1.0f / 60);
        benchmark::DoNotOptimize(w.find("o199"));
    }
}
BENCHMARK(BM_Frame200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
