// The small components outside the screens: the message record, the trigger logger and
// the component that removes itself at its scene's start.
#include <array>
#include <string>

#include "engine/BoxCollider2D.h"
#include "framework/MsgBase.h"
#include "framework/OnColliz.h"
#include "framework/ScreenShot.h"
#include "framework/VShareData.h"
#include "tests/support/Fixture.h"

using namespace eng;
using testing_support::WorldTest;

namespace {

// Checks three small pieces in a live test world: a message record with a sender, an id and a
// payload, a logger of trigger contacts, and a component that takes itself off its object. The
// tests build objects by hand, step frames so that contacts and start steps happen, then read back
// the references, the log or the component list. Sender has no behaviour: it stands in as the
// sender of a message and as a neighbour that must survive the removal.
struct Sender : ComponentT<Sender> {};

class SmallComponentsTest : public WorldTest {};

TEST_F(SmallComponentsTest, MessageKeepsItsSenderIdAndPayload) {
    GameObject* o = world.createObject("sender");
    Sender* s = o->addComponent<Sender>();
    MsgBase m = MsgBase::Create(s, VShareData::MSG_SET_COLOR, Color{1, 0, 0, 1});
    EXPECT_EQ(m.sender.get(), s);
    EXPECT_EQ(m.id, 9001);
    EXPECT_EQ(std::any_cast<Color>(m.data).r, 1.0f);
    MsgBase empty = MsgBase::Create(nullptr, VShareData::MSG_MOUSE_UP, {});
    EXPECT_FALSE(empty.data.has_value());
    EXPECT_FALSE(empty.sender);
    world.destroy(o);
    EXPECT_FALSE(m.sender);  // a kept message never dangles
    EXPECT_EQ((std::array{VShareData::MSG_MOUSE_DOWN, VShareData::MSG_MOUSE_DRAG,
                          VShareData::MSG_MOUSE_UP, VShareData::MSG_SHOW_RATE_US}),
              (std::array{1001, 1002, 1003, 9002}));
}

TEST_F(SmallComponentsTest, OnCollizLogsEveryContactOfItsObject) {
    auto box = [&](const char* name, float x, bool trigger) {
        GameObject* o = world.createObject(name);
        o->localPosition = {x, 0, 0};
        auto* c = o->addComponent<BoxCollider2D>();
        c->size = {1, 1};
        c->setTrigger(trigger);
        return o;
    };
    GameObject* zone = box("zone", 0, true);
    zone->addComponent<OnColliz>();
    // With sides of 1, the ball at x 0.5 overlaps the zone from the start, while far at 5 meets it
    // only once it is moved to 0.
    GameObject* ball = box("ball", 0.5f, false);
    GameObject* far = box("far", 5, false);
    frames(2);
    far->localPosition.x = 0;
    frames(1);
    // Destroyed while still touching the zone, so the exit line has no name to print. The solid
    // boxes overlapping each other add no line, as the whole log is compared.
    world.destroy(ball);
    frames(1);
    EXPECT_EQ(Log::all(), (std::vector<std::string>{"Trigger enter: zone with ball",
                                                    "Trigger enter: zone with far",
                                                    "Trigger exit: zone with a destroyed object"}));
}

TEST_F(SmallComponentsTest, ScreenShotRemovesItselfAtItsScenesStart) {
    World::registerScene("ShotTest", [](World& w) {
        GameObject* o = w.createObject("shot");
        o->addComponent<ScreenShot>();
        o->addComponent<Sender>();
    });
    world.loadSceneNow("ShotTest");
    GameObject* o = world.find("shot");
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->getComponent<ScreenShot>(), nullptr);  // until the start steps run
    frames(1);
    EXPECT_EQ(o->getComponent<ScreenShot>(), nullptr);
    // The one component left is Sender, so the removal took nothing else with it.
    EXPECT_EQ(o->components().size(), 1u);
    EXPECT_EQ(world.find("shot"), o);  // the object stays
    frames(2);
}

}  // namespace
