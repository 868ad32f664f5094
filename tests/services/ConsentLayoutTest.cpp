// The consent panel readable on every screen: on a phone in portrait it takes nearly the
// whole width, every text of it stays at least 12 CSS pixels and fits its place inside
// the panel, in the longest languages too; the same after the phone turns.
#include "engine/RectTransform.h"
#include "engine/TextMesh.h"
#include "engine/UIText.h"
#include "scenes/ServicesScene.h"
#include "services/ServiceConfig.h"
#include "tests/support/Fixture.h"

using namespace eng;

namespace {

class ConsentLayoutTest : public testing_support::WorldTest {
  protected:
    ConsentLayoutTest() {
        World::registerScene("Services", [](World& w) { scene::addServices(w); });
        world.setBackend(&backend);
    }
    ~ConsentLayoutTest() override { ServiceConfig::reset(); }

    void show(int w, int h, float ratio, const char* language) {
        world.platform.language = language;
        world.screenWidth = w;
        world.screenHeight = h;
        world.input.setPixelRatio(ratio);
        ServiceConfig::use(config);
        world.loadSceneNow("Services");
        frames(2);
    }
    Rect rectOf(GameObject* o) { return o->getComponent<RectTransform>()->screenRect(); }

    // Every text at least 12 CSS pixels, inside its own place and the panel; the panel
    // on the screen.
    void expectReadable(float ratio) {
        GameObject* panel = require(world.find("policy_panel"), "panel");
        Rect p = rectOf(panel);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x + p.width, float(world.screenWidth) + 0.5f);
        auto texts = panel->getComponentsInChildren<UIText>(true);  // the confirm button too
        ASSERT_GE(texts.size(), 5u);
        for (UIText* t : texts) {
            SCOPED_TRACE(t->gameObject()->name + ": " + t->text);
            int size = t->shownFontSize();
            EXPECT_GE(float(size), 12 * ratio - 0.5f);
            Vec2 em = TextMesh::measure(t->text, size);
            Rect r = rectOf(t->gameObject());
            EXPECT_LE(em.x * float(size), r.width + 0.5f);
            EXPECT_LE(em.y * float(size), r.height + 0.5f);
            EXPECT_GE(r.x, p.x - 0.5f);
            EXPECT_LE(r.x + r.width, p.x + p.width + 0.5f);
        }
    }

    ServiceConfig config;
};

TEST_F(ConsentLayoutTest, EveryTextStaysTwelveCssPixelsInsideThePanel) {
    struct Case {
        int w, h;
        float ratio;
        bool tall;
    } screens[] = {
        {720, 1280, 2, true},    // 360 x 640 at 2x
        {1170, 2532, 3, true},   // 390 x 844 at 3x
        {2532, 1170, 3, false},  // the same, turned
        {1640, 2360, 2, true},   // a tablet in portrait
        {1280, 720, 1, false},   // a desktop window
    };
    for (const char* language : {"German", "Russian", "English", "Japanese", "Polish"})
        for (const Case& c : screens) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(c.w) + "x" +
                         std::to_string(c.h));
            show(c.w, c.h, c.ratio, language);
            Rect p = rectOf(require(world.find("policy_panel"), "panel"));
            if (c.tall) {
                EXPECT_GE(p.width, 0.9f * float(c.w));
            }
            expectReadable(c.ratio);
        }
}

TEST_F(ConsentLayoutTest, ThePanelFollowsThePhoneAsItTurns) {
    show(1170, 2532, 3, "German");
    world.screenWidth = 2532;
    world.screenHeight = 1170;
    frames(2);
    expectReadable(3);
    world.screenWidth = 1170;
    world.screenHeight = 2532;
    frames(2);
    EXPECT_GE(rectOf(require(world.find("policy_panel"), "panel")).width, 0.9f * 1170);
    expectReadable(3);
}

}  // namespace
