// Trigger contacts: a trigger box and another collider report enter when their boxes
// start to overlap and exit when they stop, once each, to both objects; a destroyed,
// deactivated or disabled side ends its contacts, and a destroyed or deactivated object
// does not hear the exit.
#include <gtest/gtest.h>

#include <functional>

#include "engine/BoxCollider2D.h"
#include "engine/World.h"
#include "tests/support/TestBackend.h"

using namespace eng;

namespace {

// Runs a World frame by frame and compares, line by line, what Contacts components append to the
// shared g_events list. The fixture's box() builds a unit collider with a listener on it, and
// step() empties the list, runs one frame and hands back what that frame reported. Whole vectors
// are compared, so the order counts too: for a pair of trigger and plain box, the trigger's object
// is told first. The list outlives any single World, so it has to be emptied before the frame
// being measured.
std::vector<std::string> g_events;

struct Contacts : ComponentT<Contacts> {
    void onTriggerEnter(BoxCollider2D* other) override { note("enter", other); }
    void onTriggerExit(BoxCollider2D* other) override { note("exit", other); }
    // The listener's own name comes first. A null collider is written as "(gone)", so a zone whose
    // partner was destroyed logs "zone exit (gone)".
    void note(const char* what, BoxCollider2D* other) {
        g_events.push_back(gameObject()->name + " " + what + " " +
                           (other ? other->gameObject()->name : "(gone)"));
    }
};

struct TriggerTest : ::testing::Test {
    World w;
    TriggerTest() { g_events.clear(); }
    // With a width of 1, two boxes overlap while their x differ by less than 1: 0 and 0.5 do, 0
    // and 3 do not.
    GameObject* box(const std::string& name, float x, bool trigger) {
        auto* o = w.createObject(name);
        o->localPosition = {x, 0, 0};
        auto* c = o->addComponent<BoxCollider2D>();
        c->size = {1, 1};
        c->setTrigger(trigger);
        o->addComponent<Contacts>();
        return o;
    }
    std::vector<std::string> step() {
        g_events.clear();
        w.frame(1.0f / 60);
        return g_events;
    }
};

using Events = std::vector<std::string>;

TEST_F(TriggerTest, EnterOnceWhileOverlappingThenExitToBothSides) {
    auto* zone = box("zone", 0, true);
    auto* ball = box("ball", 3, false);
    EXPECT_EQ(step(), Events{});
    ball->localPosition.x = 0.5f;
    EXPECT_EQ(step(), (Events{"zone enter ball", "ball enter zone"}));
    EXPECT_EQ(step(), Events{});
    ball->localPosition.x = 1.0f;  // edges touching is no overlap
    EXPECT_EQ(step(), (Events{"zone exit ball", "ball exit zone"}));
    EXPECT_EQ(step(), Events{});
    (void)zone;
}

TEST_F(TriggerTest, TwoPlainCollidersNeverReportAndTwoTriggersReportOnce) {
    box("a", 0, false);
    box("b", 0.5f, false);
    EXPECT_EQ(step(), Events{});
    // Placed 10 away from the plain boxes, so the only overlap a trigger has is with the other
    // trigger. The pair counts as one contact: two lines, not four.
    box("t1", 10, true);
    box("t2", 10.5f, true);
    EXPECT_EQ(step(), (Events{"t1 enter t2", "t2 enter t1"}));
}

TEST_F(TriggerTest, ContactsSeeThisFramesMovesBeforeTheDraw) {
    struct Mover : ComponentT<Mover> {
        // The ball starts at 5 and reaches the zone only during update, so the enter can be
        // reported in this frame only if overlaps are tested after the updates.
        void update() override { gameObject()->localPosition.x = 0; }
    };
    box("zone", 0, true);
    box("ball", 5, false)->addComponent<Mover>();
    Events atDraw;
    testing_support::TestBackend backend;
    // Copies the list at the moment of drawing; looking at it after the frame could not tell
    // whether the contacts came before or after the draw.
    backend.onDraw = [&] { atDraw = g_events; };
    w.setBackend(&backend);
    step();
    // The backend is a local and dies before the fixture's world, so it is detached first.
    w.setBackend(nullptr);
    EXPECT_EQ(atDraw, (Events{"zone enter ball", "ball enter zone"}));
}

TEST_F(TriggerTest, ASideThatStopsRunningEndsItsContacts) {
    struct Case {
        const char* what;
        bool onZone;  // act on the trigger, or on the other collider
        std::function<void(World&, GameObject*)> act;
        Events expected;
    };
    auto destroy = [](World& w, GameObject* o) { w.destroy(o); };
    auto deactivate = [](World&, GameObject* o) { o->setActive(false); };
    auto disable = [](World&, GameObject* o) {
        o->getComponent<BoxCollider2D>()->setEnabled(false);
    };
    auto untrigger = [](World&, GameObject* o) {
        o->getComponent<BoxCollider2D>()->setTrigger(false);
    };
    // Who hears the exit depends on what stopped. A destroyed object is silent and reaches the
    // other side as null; a deactivated one is silent but can still be named; with only the box
    // disabled or the trigger flag dropped, both objects still listen.
    const Case cases[] = {
        {"destroy the other", false, destroy, {"zone exit (gone)"}},
        {"destroy the trigger", true, destroy, {"ball exit (gone)"}},
        {"deactivate the other", false, deactivate, {"zone exit ball"}},
        {"deactivate the trigger", true, deactivate, {"ball exit zone"}},
        {"disable the other's box", false, disable, {"zone exit ball", "ball exit zone"}},
        {"trigger no more", true, untrigger, {"zone exit ball", "ball exit zone"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the fixture's world, so objects left by one case cannot touch those of the next.
        World w;
        g_events.clear();
        auto make = [&](const char* name, bool trigger) {
            auto* o = w.createObject(name);
            // No position is set, so both boxes sit at the same default spot and overlap from the
            // first frame.
            auto* col = o->addComponent<BoxCollider2D>();
            col->size = {1, 1};
            col->setTrigger(trigger);
            o->addComponent<Contacts>();
            return o;
        };
        GameObject* zone = make("zone", true);
        GameObject* ball = make("ball", false);
        w.frame(1.0f / 60);
        // Without both enters there would be no contact to end, and the exits below would prove
        // nothing.
        ASSERT_EQ(g_events.size(), 2u);
        // Emptied before the act, so an exit sent from within the act itself would be counted too.
        g_events.clear();
        c.act(w, c.onZone ? zone : ball);
        w.frame(1.0f / 60);
        EXPECT_EQ(g_events, c.expected);
        g_events.clear();
        w.frame(1.0f / 60);
        w.frame(1.0f / 60);
        EXPECT_EQ(g_events, Events{});  // ended once, not reopened
    }
}

TEST_F(TriggerTest, DestroyedMidContactByAnEnterHandlerEndsCleanly) {
    struct Eater : ComponentT<Eater> {
        // Destroys the ball while the pair is still being told of the contact: the zone hears
        // first, so the ball is gone before its own turn.
        void onTriggerEnter(BoxCollider2D* other) override { world().destroy(other->gameObject()); }
    };
    box("zone", 0, true)->addComponent<Eater>();
    box("ball", 0.2f, false);
    EXPECT_EQ(step(), Events{"zone enter ball"});  // a destroyed object hears nothing more
    EXPECT_EQ(step(), Events{"zone exit (gone)"});
    EXPECT_EQ(w.find("ball"), nullptr);
    EXPECT_EQ(step(), Events{});
}

TEST_F(TriggerTest, AReactivatedOrClonedTriggerIsWatchedAgain) {
    GameObject* zone = box("zone", 0, true);
    // Switched off before its first frame, so the zone takes part only if activation itself puts
    // it under watch.
    zone->setActive(false);
    box("ball", 0, false);
    EXPECT_EQ(step(), Events{});
    zone->setActive(true);
    EXPECT_EQ(step(), (Events{"zone enter ball", "ball enter zone"}));
    // Cloned while the zone is touching the ball. The copy must report its own enters, and the
    // running contact of zone and ball must stay quiet.
    GameObject* copy = w.instantiate(zone);
    copy->name = "copy";
    // The copy, a trigger too, also overlaps the zone: one contact for that pair.
    EXPECT_EQ(step(),
              (Events{"zone enter copy", "copy enter zone", "copy enter ball", "ball enter copy"}));
}

}  // namespace
