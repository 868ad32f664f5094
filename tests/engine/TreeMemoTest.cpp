// What the world keeps from one walk of the tree to the next (the components of a type,
// the colliders under a point, the drawing order) follows every change of the tree, and
// an object made over in place ends its old life as a destroyed one would.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

using namespace eng;

namespace {

// Asks a World for what its tree holds, changes the tree and asks again, to show that no kept
// answer outlives the change. Tagged components are the probes: their tags name them in the
// results and, while g_trace points at a list, in a record of their callbacks. TreeChanges runs a
// table of changes over one small tree, and a separate test covers hits and drawing order. The
// Remake tests set g_trace for their own duration and check the order of callbacks when an object
// is made over; elsewhere it is null and nothing is recorded.
std::vector<std::string>* g_trace = nullptr;

class Tagged : public ComponentT<Tagged> {
  public:
    std::string tag;
    int value = 0;
    Ref<GameObject> other;
    explicit Tagged(std::string t = "") : tag(std::move(t)) {}
    void note(const std::string& what) {
        if (g_trace) g_trace->push_back(tag + "." + what);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void onDestroy() override { note("destroy"); }
    // Names the reference alone. Tag and value reach a copy without being listed here, while other
    // must end up pointing into the copy's own tree.
    void fields(FieldVisitor& v) override { v.field("other", other); }
};

// A free function has no component of its own, so this routine is bound only to the one that
// starts it. The zero wait brings it back each frame, and ticks must outlive it.
Routine forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await Wait(0.0f);
    }
}

// Keeps the order of the search, which the tests compare as well: parents before children, and
// siblings in turn.
std::vector<std::string> tags(const std::vector<Tagged*>& found) {
    std::vector<std::string> out;
    for (auto* t : found)
        out.push_back(t->tag);
    return out;
}

using V = std::vector<std::string>;

struct ChangeCase {
    const char* name;
    std::function<void(World&, GameObject* a, GameObject* b, GameObject* c)> change;
    // Must not be empty, because the test takes its front() as the answer expected from findFirst.
    V expected;  // findAll<Tagged>() after the change
    V under;     // findAllUnder<Tagged>(a) after it
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

// The tree: a (A) holding b (B), then root c (C).
const ChangeCase kChanges[] = {
    {"ComponentAdded",
     [](World&, GameObject*, GameObject* b, GameObject*) { b->addComponent<Tagged>("B2"); },
     {"A", "B", "B2", "C"},
     {"A", "B", "B2"}},
    {"ObjectAdded",
     [](World& w, GameObject* a, GameObject*, GameObject*) {
         // The new object becomes the last child of a, so its tag comes after B but still before
         // the root C.
         w.createObject("d", a)->addComponent<Tagged>("D");
     },
     {"A", "B", "D", "C"},
     {"A", "B", "D"}},
    {"ParentDeactivated",
     [](World&, GameObject* a, GameObject*, GameObject*) { a->setActive(false); },
     {"C"},
     {}},
    {"Reparented",
     [](World&, GameObject*, GameObject* b, GameObject* c) { b->setParent(c); },
     {"A", "C", "B"},
     {"A"}},
    {"ObjectDestroyed",
     [](World& w, GameObject*, GameObject* b, GameObject*) { w.destroy(b); },
     {"A", "C"},
     {"A"}},
    {"ComponentDestroyed",
     [](World& w, GameObject* a, GameObject*, GameObject*) {
         // Only the component goes. The object a stays in the tree, so B beneath it is still
         // found.
         w.destroyComponent(a->getComponent<Tagged>());
     },
     {"B", "C"},
     {"B"}},
    {"Cloned",
     [](World& w, GameObject* a, GameObject*, GameObject* c) { w.instantiate(c, a); },
     {"A", "B", "C", "C"},
     {"A", "B", "C"}},
    {"MadeOver",
     [](World& w, GameObject*, GameObject* b, GameObject* c) { w.remake(b, c, nullptr); },
     {"A", "C", "C"},
     {"A"}},
};

class TreeChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(TreeChanges, WhatAWalkFoundFollowsTheChange) {
    World w;
    GameObject* a = w.createObject("a");
    a->addComponent<Tagged>("A");
    GameObject* b = w.createObject("b", a);
    b->addComponent<Tagged>("B");
    GameObject* c = w.createObject("c");
    c->addComponent<Tagged>("C");
    // These first queries give the world answers to keep. Without them the later ones would be
    // worked out afresh and could not show a stale result.
    ASSERT_EQ(tags(w.findAll<Tagged>()), (V{"A", "B", "C"}));  // kept from here on
    ASSERT_EQ(w.findFirst<Tagged>()->tag, "A");
    ASSERT_EQ(tags(w.findAllUnder<Tagged>(a)), (V{"A", "B"}));
    // No frame runs after the change, so even a destroyed object or component must be missing from
    // the results at once.
    GetParam().change(w, a, b, c);
    EXPECT_EQ(tags(w.findAll<Tagged>()), GetParam().expected);
    Tagged* first = w.findFirst<Tagged>();
    EXPECT_EQ(first ? first->tag : "", GetParam().expected.front());
    EXPECT_EQ(tags(w.findAllUnder<Tagged>(a)), GetParam().under);
}

// The names become part of the test names, so each must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Tree, TreeChanges, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<ChangeCase>& info) {
                             return std::string(info.param.name);
                         });

// A collider switched off, moved or put under a later renderer changes the answer.
TEST(TreeMemo, TheColliderUnderAPointFollowsTheTree) {
    World w;
    // Both boxes are 2 x 2 and stand at the origin, so the point (0, 0) is in each and the sorting
    // order alone decides.
    auto box = [&](const std::string& name, int order) {
        GameObject* o = w.createObject(name);
        auto* r = o->addComponent<SpriteRenderer>();
        r->sortingOrder = order;
        o->addComponent<BoxCollider2D>()->size = {2, 2};
        return o;
    };
    GameObject* low = box("low", 0);
    GameObject* high = box("high", 1);
    auto top = [&] {
        BoxCollider2D* c = w.colliderAt({0, 0});
        return c ? c->gameObject()->name : "";
    };
    EXPECT_EQ(top(), "high");
    high->setActive(false);
    EXPECT_EQ(top(), "low");
    high->setActive(true);
    high->getComponent<BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(top(), "low");
    high->getComponent<BoxCollider2D>()->setEnabled(true);
    // Writing a plain field tells the world nothing, so the order has to be read again for each
    // answer. Here -1 puts high below low's 0.
    high->getComponent<SpriteRenderer>()->sortingOrder = -1;  // a field, not the tree
    EXPECT_EQ(top(), "low");
    // The box now covers x from 4 to 6, which leaves high as the only one under the point.
    low->localPosition = {5, 0, 0};
    EXPECT_EQ(top(), "high");
    w.destroy(high);
    EXPECT_EQ(top(), "");
    std::vector<std::string> drawn;
    for (auto* r : w.renderersInDrawOrder())
        drawn.push_back(r->gameObject()->name);
    EXPECT_EQ(drawn, (V{"low"}));
}

class Remake : public testing::Test {
  protected:
    void SetUp() override { g_trace = &trace; }
    // The world is destroyed after this, and its components must not write their last callbacks to
    // the trace.
    void TearDown() override { g_trace = nullptr; }
    // Returns what was recorded since the last call and empties the trace, so each check sees only
    // its own step.
    V take() {
        V t = trace;
        trace.clear();
        return t;
    }
    V trace;
    World w;
};

TEST_F(Remake, TheOldLifeEndsAndTheOriginalsStateWakesAsNew) {
    GameObject* templates = w.createObject("templates");
    templates->setActive(false);  // templates are never woken
    GameObject* original = w.createObject("original", templates);
    auto* ot = original->addComponent<Tagged>("new");
    ot->value = 7;
    GameObject* inner = w.createObject("inner", original);
    ot->other = inner;  // points into the original's tree
    inner->addComponent<Tagged>("newInner");

    GameObject* parent = w.createObject("parent");
    GameObject* obj = w.createObject("obj", parent);
    auto* t = obj->addComponent<Tagged>("old");
    t->value = 1;
    obj->localRotation = 90;
    w.createObject("child", obj)->addComponent<Tagged>("oldInner");
    GameObject* sibling = w.createObject("sibling", parent);
    // Lets the old components start now; otherwise their starts would still be pending when the
    // object is made over.
    w.frame(1.0f / 60);
    int ticks = 0;
    t->startRoutine(forever(&ticks));
    // The id and both references are taken from the old life, to be compared once the same object
    // carries the new one.
    const uint64_t oldId = obj->id();
    Ref<GameObject> oldRef(obj);
    Ref<Tagged> oldComponent(t);
    take();

    // The object keeps its address, so a plain pointer to it stays valid even though its identity
    // changes.
    ASSERT_EQ(w.remake(obj, original, parent), obj);
    // Children first, as a destroy tells them; then the new ones wake as a clone does.
    EXPECT_EQ(take(), (V{"oldInner.disable", "oldInner.destroy", "old.disable", "old.destroy",
                         "new.awake", "new.enable", "newInner.awake", "newInner.enable"}));
    // Both references must read as empty although an object still stands at the old address, so
    // the address alone cannot decide whether a Ref is alive.
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(oldComponent);
    // The sibling was created after obj, so a larger id shows that a new one was given out.
    EXPECT_GT(obj->id(), sibling->id());
    EXPECT_NE(obj->id(), oldId);
    EXPECT_EQ(parent->children().back(), obj);  // last among its siblings, as a new one
    EXPECT_EQ(obj->name, "original");
    // Only the original's own flag counts; that its parent is inactive does not carry over.
    EXPECT_TRUE(obj->activeSelf());
    // The old 90 degrees must not survive; the value comes from the original.
    EXPECT_EQ(obj->localRotation, 0);
    auto* made = obj->getComponent<Tagged>();
    EXPECT_EQ(made->tag, "new");
    EXPECT_EQ(made->value, 7);
    EXPECT_EQ(made->other.get(), obj->child("inner"));  // re-pointed to its own tree
    const int before = ticks;
    w.frame(1.0f / 60);
    EXPECT_EQ(ticks, before);  // the old component's routine ended with it
    // Awake and enable ran inside remake, but start waits for the next frame, as the empty trace
    // since then confirms.
    EXPECT_EQ(take(), (V{"new.start", "newInner.start"}));
}

// The original has a collider that obj lacks, so the components do not match. The refusal must
// come before anything is torn down: no callback runs, and references and name stay as they were.
TEST_F(Remake, ADifferentShapeLeavesTheObjectAsItWas) {
    GameObject* original = w.createObject("original");
    original->addComponent<Tagged>("new");
    original->addComponent<BoxCollider2D>();
    GameObject* obj = w.createObject("obj");
    obj->addComponent<Tagged>("old");
    Ref<GameObject> ref(obj);
    // Discards the awake and enable calls of the setup, so that an empty trace afterwards speaks
    // for remake alone.
    take();
    EXPECT_EQ(w.remake(obj, original), nullptr);
    EXPECT_EQ(take(), V{});
    EXPECT_TRUE(ref);
    EXPECT_EQ(obj->name, "obj");
}

}  // namespace
