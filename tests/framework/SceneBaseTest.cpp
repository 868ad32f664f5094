// The scene base: the start step's order, background fitting, lookups by name, and the
// object routines every screen uses.
#include "audio/MSound.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/base/Log.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/VLab.h"
#include "tests/support/Fixture.h"

using namespace eng;
using testing_support::WorldTest;

namespace {

std::vector<std::string> g_steps;

class Probe : public ComponentT<Probe, VLab> {
  public:
    void InitGui() override {
        g_steps.push_back("InitGui");
        auto* b = getLabel("probeLabel");
        b->text("Settings");
    }
};

struct Spy : ComponentT<Spy, MUIComponent> {
    void OnResize() override { g_steps.push_back("layout"); }
};

class SceneBaseTest : public WorldTest {
  protected:
    GameObject* bg = nullptr;
    void SetUp() override {
        g_steps.clear();
        world.screenWidth = 1920;
        world.screenHeight = 1080;
        world.createObject("cam")->addComponent<Camera>();
        bg = world.createObject("back");
        bg->addComponent<SpriteRenderer>();
        bg->addComponent<MSprite>();
        bg->localPosition = {5, 5, 0};
    }
};

TEST_F(SceneBaseTest, StartStepFitsThenInitGuiThenLayoutThenTranslates) {
    world.platform.language = "German";
    world.createObject("spy")->addComponent<Spy>();
    auto* p = world.createObject("screen")->addComponent<Probe>();
    p->back = bg;
    g_steps.clear();
    frames(1);
    // The spy places itself at its own start too; the scene's pass follows InitGui.
    auto it = std::find(g_steps.begin(), g_steps.end(), "InitGui");
    ASSERT_NE(it, g_steps.end());
    EXPECT_NE(std::find(it, g_steps.end(), "layout"), g_steps.end());
    EXPECT_EQ(p->getLabel("probeLabel")->text(), "Einstellungen");
    EXPECT_FALSE(p->getLabel("probeLabel")->translateThis);
    EXPECT_EQ(Localize::instance().Back.get(), bg);
    // Fitted: centred on the world view area at the fixed scale.
    EXPECT_NEAR(bg->position().x, 0, 1e-4);
    EXPECT_NEAR(bg->position().y, 0, 1e-4);
    EXPECT_EQ(bg->localScale, (Vec3{0.4693343f, 0.4693343f, 1}));
}

TEST_F(SceneBaseTest, BackgroundNotAtScaleOneIsLeftAlone) {
    bg->localScale = {0.9f, 0.9f, 1};
    world.createObject("s")->addComponent<MScene>()->back = bg;
    frames(1);
    EXPECT_EQ(bg->localPosition, (Vec3{5, 5, 0}));
    EXPECT_EQ(bg->localScale, (Vec3{0.9f, 0.9f, 1}));
}

TEST_F(SceneBaseTest, SecondSceneComponentDoesNotRefit) {
    world.createObject("a")->addComponent<MScene>()->back = bg;
    frames(1);
    bg->localPosition = {1, 1, 0};  // moved after the first fit
    world.createObject("b")->addComponent<MScene>()->back = bg;
    frames(1);
    EXPECT_EQ(bg->localPosition, (Vec3{1, 1, 0}));
}

TEST_F(SceneBaseTest, LabelsOfHiddenLayersAreTranslatedAtTheSceneStartOnce) {
    world.platform.language = "German";
    GameObject* layer = world.createObject("layer");
    layer->setActive(false);
    auto label = [&](const char* name, const char* text) {
        GameObject* o = world.createObject(name, layer);
        o->addComponent<TextMesh>()->text = text;
        return o->addComponent<MLabel>();
    };
    MLabel* hidden = label("L_nomoves", "No possible moves!");
    // A label that never woke has no text yet: it is left for a later pass.
    world.createObject("L_bare", layer)->addComponent<MLabel>();
    MLabel* after = label("L_settings", "Settings");
    world.createObject("screen")->addComponent<MScene>();
    frames(1);
    EXPECT_EQ(hidden->text(), "Keine Züge mehr möglich!");
    EXPECT_FALSE(hidden->translateThis);
    EXPECT_EQ(after->text(), "Einstellungen");  // the bare label stopped nothing
    EXPECT_TRUE(Log::all().empty()) << Log::all().front();
    // The overlay's own start step, when the layer is shown, leaves it as it is.
    layer->addComponent<MScene>();
    layer->setActive(true);
    frames(1);
    EXPECT_EQ(hidden->text(), "Keine Züge mehr möglich!");
}

TEST_F(SceneBaseTest, GetLabelCreatesMissingLabelsOnce) {
    auto* s = world.createObject("s")->addComponent<MScene>();
    MLabel* a = s->getLabel("L_money");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name, "L_money");
    EXPECT_EQ(a->gameObject()->parent(), nullptr);
    EXPECT_EQ(s->getLabel("L_money"), a);
    // An object of that name without a label: a new one each call, as the find keeps
    // returning the first object.
    world.createObject("plain");
    MLabel* b = s->getLabel("plain");
    MLabel* c = s->getLabel("plain");
    EXPECT_NE(b, c);
}

TEST_F(SceneBaseTest, LookupsOfHiddenOrMissingObjectsRaiseNullReference) {
    auto* s = world.createObject("s")->addComponent<MScene>();
    GameObject* layer = world.createObject("layer");
    GameObject* btn = world.createObject("B_ok", layer);
    btn->addComponent<SpriteRenderer>();
    btn->addComponent<BoxCollider2D>();
    btn->addComponent<MButton>();
    EXPECT_NE(s->getButton("B_ok"), nullptr);
    layer->setActive(false);
    EXPECT_THROW(s->getButton("B_ok"), NullReferenceError);
    EXPECT_THROW(s->getSound("Click"), NullReferenceError);
    layer->setActive(true);
    EXPECT_THROW(s->getSound("B_ok"), NullReferenceError);  // no such component there
}

TEST_F(SceneBaseTest, BackKeyWithOnlyBaseTicksChangesNothing) {
    world.createObject("s")->addComponent<MScene>();
    frames(1);
    size_t objects = world.objectCount();
    world.input.queueEscape();
    frames(1);
    EXPECT_EQ(world.objectCount(), objects);
    EXPECT_EQ(world.time.timeScale, 1);
}

// The scene base's tick only calls OnBackClick: a screen keeping both is not ticked; one
// that answers the back key, or has a tick of its own, is, and hears the key.
TEST_F(SceneBaseTest, OnlyScreensThatAnswerTheBackKeyOrTickAreTicked) {
    static int backsHeard = 0, ownTicks = 0;
    struct Answers : ComponentT<Answers, VLab> {
        void OnBackClick() override { ++backsHeard; }
    };
    struct OwnTick : ComponentT<OwnTick, MScene> {
        void update() override {
            MScene::update();
            ++ownTicks;
        }
    };
    backsHeard = ownTicks = 0;
    auto* quiet = world.createObject("quiet")->addComponent<Probe>();
    auto* answers = world.createObject("answers")->addComponent<Answers>();
    auto* own = world.createObject("own")->addComponent<OwnTick>();
    EXPECT_FALSE(quiet->ticks());
    EXPECT_FALSE(world.createObject("base")->addComponent<MScene>()->ticks());
    EXPECT_TRUE(answers->ticks());
    EXPECT_TRUE(own->ticks());
    frames(2);
    EXPECT_EQ(ownTicks, 2);
    world.input.queueEscape();
    frames(1);
    EXPECT_EQ(backsHeard, 1);
    EXPECT_EQ(ownTicks, 3);
}

TEST_F(SceneBaseTest, TintKeepMarkers) {
    GameObject* o = world.createObject("o");
    auto* r = o->addComponent<SpriteRenderer>();
    r->color = {0.2f, 0.4f, 0.6f, 1};
    VLab::VcolorSprite(o, 777, 777, 777, 128);
    EXPECT_EQ(r->color, (Color{0.2f, 0.4f, 0.6f, 128 / 255.0f}));
    VLab::VcolorSprite(o, 255, 0, 0, 777);  // 777 is not the alpha marker
    EXPECT_EQ(r->color, (Color{1, 0, 0, 777 / 255.0f}));
    VLab::VcolorSprite(o, 0, 0, 0, 666);
    EXPECT_EQ(r->color.a, 777 / 255.0f);
}

TEST_F(SceneBaseTest, CoinTossAtTheEnds) {
    for (int i = 0; i < 2000; ++i)
        EXPECT_FALSE(VLab::VRANDOM_bool(0));
    int yes = 0;
    for (int i = 0; i < 2000; ++i)
        yes += VLab::VRANDOM_bool(100);
    EXPECT_GE(yes, 1999);
}

TEST_F(SceneBaseTest, CloneIntoPlaceAtWorldOrLocalPosition) {
    GameObject* parent = world.createObject("parent");
    parent->localPosition = {1, 0, 0};
    parent->localScale = {2, 2, 1};
    GameObject* tmpl = world.createObject("tmpl");
    world.createObject("kid", tmpl);
    GameObject* a = VLab::INSTA(tmpl, parent, {3, 3, 0}, 0.5f, "a");
    EXPECT_NEAR(a->position().x, 3, 1e-5);
    EXPECT_EQ(a->localScale, (Vec3{0.5f, 0.5f, 0.5f}));
    GameObject* b = VLab::VINSTA(tmpl, parent, {3, 3, 0}, 1, "b");
    EXPECT_EQ(b->localPosition, (Vec3{3, 3, 0}));
    EXPECT_EQ(b->name, "b");
    EXPECT_NE(b->child("kid"), nullptr);
}

}  // namespace
