// Per-world services and the screen layers of the input: one service of a kind per
// world, started every frame before the input is read and gone with its world; layers
// see pointer events and key presses from the top down, and the first that takes a key
// keeps it from those beneath.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"

using namespace eng;

namespace {

std::vector<std::string> g_trace;

struct Counter : WorldService {
    explicit Counter(World& w) : world(w) {}
    World& world;
    int frames = 0;
    bool pressedAtFirstBegin = true;  // whether the first frame's press was read before it
    void beginFrame() override {
        ++frames;
        g_trace.push_back("counter");
        if (frames == 1) pressedAtFirstBegin = world.input.pointerPressed();
    }
    ~Counter() override { g_trace.push_back("counter gone"); }
};

struct Other : WorldService {
    explicit Other(World&) {}
    void beginFrame() override { g_trace.push_back("other"); }
};

// Watches the object it sits on go, to tell whether services outlive the objects.
struct Watcher : ComponentT<Watcher> {
    void onDestroy() override { g_trace.push_back("object gone"); }
};

TEST(WorldServiceTest, OneServicePerWorldBegunEveryFrameInTheOrderMadeAndGoneAfterItsObjects) {
    g_trace.clear();
    {
        World a;
        a.createObject("o")->addComponent<Watcher>();
        Counter& c = a.service<Counter>();
        EXPECT_EQ(&a.service<Counter>(), &c);
        EXPECT_EQ(a.findService<Other>(), nullptr);
        a.service<Other>();
        a.input.queuePointer(PointerEventType::Down, {10, 10});
        a.frame(1.0f / 60);
        a.frame(1.0f / 60);
        EXPECT_EQ(c.frames, 2);
        EXPECT_FALSE(c.pressedAtFirstBegin);
        EXPECT_TRUE(a.input.pointerPressed());
        EXPECT_EQ(g_trace, (std::vector<std::string>{"counter", "other", "counter", "other"}));
        {
            World b;
            EXPECT_EQ(b.findService<Counter>(), nullptr);
            EXPECT_NE(&b.service<Counter>(), &c);
        }
        g_trace.clear();
    }
    EXPECT_EQ(g_trace, (std::vector<std::string>{"object gone", "counter gone"}));
}

struct Layer : ScreenLayer {
    Layer(std::string n, bool takes, float coversUpTo)
        : name(std::move(n)), takes(takes), edge(coversUpTo) {}
    std::string name;
    bool takes;
    float edge;
    bool covers(Vec2 p) const override { return p.x < edge; }
    void pointer(PointerEventType, Vec2) override { g_trace.push_back(name + " pointer"); }
    bool keys() override {
        g_trace.push_back(name + " keys");
        return takes && World::current().input.take(Key::Enter);
    }
};

TEST(WorldServiceTest, ScreenLayersAreAskedFromTheTopAndTheFirstToTakeAKeyKeepsIt) {
    World w;
    Layer canvas("canvas", true, 100), gui("gui", true, 50), idle("idle", false, 0);
    w.input.addLayer(&gui, 1);
    w.input.addLayer(&canvas, 0);
    w.input.addLayer(&idle, 2);
    g_trace.clear();
    w.input.queueKey(Key::Enter);
    w.input.queuePointer(PointerEventType::Down, {70, 10});
    w.frame(1.0f / 60);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"idle pointer", "gui pointer", "canvas pointer",
                                                 "idle keys", "gui keys"}));
    EXPECT_TRUE(w.input.isOverCanvas({70, 10}));  // the canvas covers it, the GUI not
    EXPECT_FALSE(w.input.isOverCanvas({120, 10}));
    w.input.removeLayer(&canvas);
    EXPECT_FALSE(w.input.isOverCanvas({70, 10}));
    w.input.removeLayer(&gui);
    w.input.removeLayer(&idle);
}

}  // namespace
