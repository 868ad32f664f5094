// A panel open while the window takes another shape (a phone turned, a window dragged to
// a new size) ends as it would have opened at that shape: at a readable size, on its
// panel's face, inside the window, no two texts running into each other, captions on
// their plates; the same panel still open, on the same page, the focus where it was.
#include <cmath>
#include <string>
#include <vector>

#include "data/BestGames.h"
#include "data/DailyRecord.h"
#include "engine/TextMesh.h"
#include "engine/sdl/FontLibrary.h"
#include "framework/ButtonFocus.h"
#include "framework/PanelRefit.h"
#include "model/Daily.h"
#include "screens/Level.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;
using testing_support::queueCanvasTap;

namespace {

// Measures text as the desktop does.
struct FontBackend : testing_support::TestBackend {
    Vec2 measureText(const std::string& text, int fontSize) override {
        return sdl::FontLibrary::shared().measure(text, fontSize);
    }
};

constexpr float kLeastPixels = 12;

// Put on a screen's object: one built again comes without it.
class BuiltBefore : public ComponentT<BuiltBefore> {};

struct Shape {
    int w, h;
};
struct Case {
    const char* language;
    Shape from, to;
    int textSize;  // percent
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return std::string(c.language) + "_" + std::to_string(c.from.w) + "x" +
           std::to_string(c.from.h) + "_to_" + std::to_string(c.to.w) + "x" +
           std::to_string(c.to.h) + "_" + std::to_string(c.textSize);
}

class RefitTest : public GameScreenTest, public ::testing::WithParamInterface<Case> {
  protected:
    RefitTest() {
        world.setBackend(&fonts);
        world.platform.language = GetParam().language;
        world.screenWidth = GetParam().from.w;
        world.screenHeight = GetParam().from.h;
        Menu::isSettings = false;
        Menu::isHelp = false;
        store().setInt(Keys::textSize, GetParam().textSize);
    }
    // A player who answered the consent.
    void answered() {
        store().setInt(Keys::policy_accept, 1);
        store().setString(Keys::one, "yes");
    }
    ~RefitTest() override {
        world.setBackend(nullptr);
        TextMesh::textScale = 1;
    }

    // The window takes the case's second shape and stands there.
    void resize() {
        world.screenWidth = GetParam().to.w;
        world.screenHeight = GetParam().to.h;
        waitSeconds(float(PanelRefit::kSettle) + 0.1f);
    }

    // The panel image's cream face: 520 x 374 of its 560 x 420, 3 above its middle.
    static Bounds inner(GameObject* panel) {
        Bounds b = panel->getComponent<SpriteRenderer>()->bounds();
        Vec3 c = b.center();
        float hw = b.width() * 0.5f * (520.0f / 560.0f), hh = b.height() * 0.5f * (374.0f / 420.0f);
        float up = b.height() * (3.0f / 420.0f);
        Bounds in;
        in.min = {c.x - hw, c.y + up - hh, 0};
        in.max = {c.x + hw, c.y + up + hh, 0};
        return in;
    }
    static Bounds window() {
        Camera* cam = Camera::main();
        Bounds b;
        b.min = cam->viewportToWorld({0, 0, 0});
        b.max = cam->viewportToWorld({1, 1, 0});
        b.min.z = b.max.z = 0;
        return b;
    }
    static bool within(const Bounds& b, const Bounds& room, float slack) {
        return b.min.x >= room.min.x - slack && b.max.x <= room.max.x + slack &&
               b.min.y >= room.min.y - slack && b.max.y <= room.max.y + slack;
    }
    static std::string spans(const Bounds& b) {
        return "x " + std::to_string(b.min.x) + ".." + std::to_string(b.max.x) + " y " +
               std::to_string(b.min.y) + ".." + std::to_string(b.max.y);
    }

    // A button's caption ("B_x_label" over the plate "B_x") stays on the plate, one line.
    void expectOnItsPlate(TextMesh* t) {
        const std::string& name = t->gameObject()->name;
        if (!name.ends_with("_label")) return;
        GameObject* button = world.find(name.substr(0, name.size() - 6));
        auto* r = button ? button->getComponent<SpriteRenderer>() : nullptr;
        if (!r || !r->enabled()) return;
        const Bounds plate = r->bounds(), b = t->bounds();
        const Vec3 c = b.center();
        if (c.x < plate.min.x || c.x > plate.max.x || c.y < plate.min.y || c.y > plate.max.y)
            return;  // beside its box (a check row's words), not on a plate
        EXPECT_TRUE(b.min.x >= plate.min.x - 0.02f && b.max.x <= plate.max.x + 0.02f)
            << name << " \"" << t->text << "\" spans " << spans(b) << "; its plate "
            << spans(plate);
        EXPECT_EQ(t->text.find('\n'), std::string::npos) << name << " \"" << t->text << "\"";
    }

    float emPixels(TextMesh* t) {
        Camera* cam = Camera::main();
        float perUnit = float(world.screenHeight) / (2 * cam->orthographicSize);
        return t->emSize() * std::abs(t->gameObject()->lossyScale().y) * perUnit /
               world.input.pixelRatio();
    }

    // Every shown text under the layer: readable, on the face, in the window, apart.
    void expectFitted(const std::string& layerName, const std::string& what) {
        SCOPED_TRACE(what);
        frames(30);  // a panel opened after the rebuild has grown to its size
        GameObject* layer = nullptr;
        for (auto* r : world.roots())
            if (r->name == layerName) layer = r;
        ASSERT_TRUE(layer && layer->activeInHierarchy()) << layerName << " is not open";
        GameObject* panel = nullptr;
        for (auto* ch : layer->children())
            if (ch->name == layerName + "_panel") panel = ch;
        ASSERT_TRUE(panel) << layerName;
        const Bounds face = inner(panel), win = window();
        int seen = 0;
        std::vector<TextMesh*> shown;
        for (TextMesh* t : layer->getComponentsInChildren<TextMesh>()) {
            if (!t->enabled() || !t->gameObject()->activeInHierarchy() || t->text.empty()) continue;
            ++seen;
            const std::string name = t->gameObject()->name + " \"" + t->text + "\"";
            const Bounds b = t->bounds();
            for (TextMesh* o : shown) {
                const Bounds a = o->bounds();
                bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y ||
                             b.max.y <= a.min.y;
                EXPECT_TRUE(apart || o->text == t->text)
                    << name << " runs into " << o->gameObject()->name << " \"" << o->text << "\"";
            }
            shown.push_back(t);
            EXPECT_GE(emPixels(t), kLeastPixels - 0.01f)
                << name << " is drawn " << emPixels(t) << " px high";
            EXPECT_TRUE(within(b, win, 0.01f))
                << name << " spans " << spans(b) << "; the window " << spans(win);
            EXPECT_TRUE(within(b, face, 0))
                << name << " spans " << spans(b) << "; the face " << spans(face);
            expectOnItsPlate(t);
        }
        EXPECT_GT(seen, 0);
    }

    // Opens `layer` by tapping `button` at the first shape, then resizes.
    void openThenResize(const std::string& button, const std::string& layer) {
        tap(button);
        frames(20);
        ASSERT_TRUE(shown(layer)) << layer;
        resize();
    }

    FontBackend fonts;
};

TEST_P(RefitTest, MenuPanels) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    world.platform.canFullscreen = true;
    BestGames::recordGame(store(), {123, 1234567, "2027-01-02"});
    const struct {
        const char* button;
        const char* layer;
    } panels[] = {{"B_setting", "settingsLayer"},
                  {"B_best", "bestLayer"},
                  {"B_modes", "modesLayer"},
                  {"B_daily", "dailyLayer"}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.layer);
        world.screenWidth = GetParam().from.w;
        world.screenHeight = GetParam().from.h;
        Menu::isSettings = false;
        world.loadSceneNow("Menu");
        frames(2);
        openThenResize(p.button, p.layer);
        expectFitted(p.layer, p.layer);
        // Only that one open.
        for (const auto& other : panels)
            EXPECT_TRUE(std::string(other.layer) == p.layer || !shown(other.layer)) << other.layer;
    }
}

// The help pages: the one shown stays shown, and every page fits the new shape.
TEST_P(RefitTest, HelpPages) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_help");
    world.input.queueKey(Key::Right);
    frames(1);
    world.input.queueKey(Key::Right);
    frames(20);
    resize();
    ASSERT_TRUE(Menu::isHelp);
    ASSERT_TRUE(world.find("help_page3")) << "the page turned to";
    for (int page = 3; page <= 5; ++page) {
        expectFitted("helpLayer", "help page " + std::to_string(page));
        world.input.queueKey(Key::Right);
        frames(1);
    }
    for (int k = 0; k < 4; ++k) {
        world.input.queueKey(Key::Left);
        frames(1);
    }
    for (int page = 1; page <= 2; ++page) {
        expectFitted("helpLayer", "help page " + std::to_string(page));
        world.input.queueKey(Key::Right);
        frames(1);
    }
}

// The accessibility and keys panels stand in the settings' place: the one open stays open,
// the settings under it, the focus on the control it was on.
TEST_P(RefitTest, AccessibilityAndKeysFromTheMenu) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_setting");
    frames(20);
    tap("B_access");
    frames(20);
    world.input.queueKey(Key::Tab);
    frames(1);
    world.input.queueKey(Key::Tab);
    frames(1);
    ButtonFocus* focus = world.findAll<ButtonFocus>().front();
    ASSERT_TRUE(focus->focused);
    const std::string focused = focus->focused->name;
    resize();
    EXPECT_FALSE(shown("settingsLayer"));
    expectFitted("accessLayer", "accessibility");
    focus = world.findAll<ButtonFocus>().front();
    ASSERT_TRUE(focus->active && focus->focused);
    EXPECT_EQ(focus->focused->name, focused);
    escape();  // back to the settings, as before the resize
    frames(20);
    EXPECT_TRUE(shown("settingsLayer"));
    EXPECT_TRUE(Menu::isSettings);

    tap("B_access");
    frames(20);
    tap("B_keys");
    frames(20);
    world.screenWidth = GetParam().from.w;  // and back again
    world.screenHeight = GetParam().from.h;
    waitSeconds(float(PanelRefit::kSettle) + 0.1f);
    expectFitted("keysLayer", "keys");
    EXPECT_FALSE(shown("accessLayer"));
    escape();
    frames(20);
    EXPECT_TRUE(shown("accessLayer"));
}

TEST_P(RefitTest, PagerSettings) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    Level::SCREEN = 1;
    world.loadSceneNow("Level");
    frames(2);
    openThenResize("B_setting", "settingsLayer");
    expectFitted("settingsLayer", "the pager's settings");
    EXPECT_EQ(Level::SCREEN, 1);
    Level::SCREEN = 0;
}

// The day's leaderboard, its share card made: the card is kept, not made (and copied)
// again.
TEST_P(RefitTest, LeaderboardWithItsShareCard) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    const std::string today = model::dateOfDay(model::today());
    ASSERT_TRUE(DailyRecord::finish(store(), today, {4200, 120.0f, 1, 12}));
    world.loadSceneNow("Leaderboard");
    frames(20);
    tap("B_lb_share");
    frames(2);
    const std::string card = world.find("L_lb_card")->getComponent<TextMesh>()->text;
    ASSERT_FALSE(card.empty());
    resize();
    expectFitted("lb_layer", "the day's leaderboard");
    EXPECT_EQ(world.find("L_lb_card")->getComponent<TextMesh>()->text, card);
}

// Over a level in play: the pause and the panels over it fit the new shape, and the level
// under them is left as it was (its clock, board and selection).
TEST_P(RefitTest, PauseAndThePanelsOverALevel) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    savedGame(testing_support::kStuck, 3, 500, 200);
    startGame();
    frames(2);
    tapCell(0, 0);
    ASSERT_EQ(Game::CLICK_1.get(), cell(0, 0));
    tap("B_pause");
    frames(20);
    const float left = game()->timer1;
    const int tiles = activeCells();
    resize();
    expectFitted("pauselayer", "pause");
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_EQ(game()->timer1, left);

    tap("B_restart_P");
    frames(20);
    ASSERT_TRUE(shown("confirmlayer"));
    world.screenWidth = GetParam().from.w;
    world.screenHeight = GetParam().from.h;
    waitSeconds(float(PanelRefit::kSettle) + 0.1f);
    expectFitted("confirmlayer", "the new game question");
    EXPECT_TRUE(shown("pauselayer"));
    tap("B_confirm_no");
    frames(20);

    tap("B_access");
    frames(20);
    resize();
    expectFitted("accessLayer", "accessibility over the pause");
    EXPECT_FALSE(shown("pauselayer"));
    tap("B_keys");
    frames(20);
    world.screenWidth = GetParam().from.w;
    world.screenHeight = GetParam().from.h;
    waitSeconds(float(PanelRefit::kSettle) + 0.1f);
    expectFitted("keysLayer", "keys over the pause");
    escape();
    frames(20);
    escape();
    frames(20);
    ASSERT_TRUE(shown("pauselayer"));
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_EQ(game()->timer1, left);
    EXPECT_EQ(Game::LEVEL, 3);
    EXPECT_EQ(Game::SCORE, 500);
    EXPECT_EQ(activeCells(), tiles);
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 0)) << "the selection";

    tap("B_back_P");
    frames(20);
    EXPECT_FALSE(shown("pauselayer"));
    EXPECT_LT(game()->timer1, left) << "the clock runs again";
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 0));
}

// A drag sends a new size every frame: the screen is built again once, when it stops.
TEST_P(RefitTest, ADragBuildsOnceAtItsEnd) {
    answered();
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_setting");
    frames(20);
    auto builtBefore = [&] { return world.find("Menu")->getComponent<BuiltBefore>() != nullptr; };
    world.find("Menu")->addComponent<BuiltBefore>();
    const Shape a = GetParam().from, b = GetParam().to;
    for (int k = 1; k <= 30; ++k) {
        world.screenWidth = a.w + (b.w - a.w) * k / 30;
        world.screenHeight = a.h + (b.h - a.h) * k / 30;
        frames(1);
        ASSERT_TRUE(builtBefore()) << "built again while still moving, frame " << k;
    }
    waitSeconds(float(PanelRefit::kSettle) + 0.1f);
    EXPECT_FALSE(builtBefore());
    EXPECT_TRUE(shown("settingsLayer"));
    world.find("Menu")->addComponent<BuiltBefore>();
    frames(60);
    EXPECT_TRUE(builtBefore()) << "built again though the size stood still";
}

// The consent is fitted in place: the menu is not built again under it (its tick would go),
// but once it is answered.
TEST_P(RefitTest, NotUnderTheConsent) {
    world.loadSceneNow("Menu");
    frames(2);
    ASSERT_TRUE(world.find("policy_panel"));
    world.find("Menu")->addComponent<BuiltBefore>();
    world.find("policy_panel")->addComponent<BuiltBefore>();
    resize();
    ASSERT_TRUE(world.find("policy_panel"));
    EXPECT_TRUE(world.find("policy_panel")->getComponent<BuiltBefore>());
    EXPECT_TRUE(world.find("Menu")->getComponent<BuiltBefore>());
    queueCanvasTap(world, "policy_toggle");
    frames(2);
    queueCanvasTap(world, "B_policy_yes");
    frames(20);
    ASSERT_FALSE(world.find("policy_panel"));
    EXPECT_EQ(store().getInt(Keys::policy_accept), 1);
    EXPECT_FALSE(world.find("Menu")->getComponent<BuiltBefore>()) << "built for the new size";
}

std::vector<Case> cases() {
    const struct {
        Shape from, to;
    } pairs[] = {{{1280, 720}, {360, 640}},    // wide to tall
                 {{360, 840}, {1280, 360}},    // tall to wide
                 {{360, 640}, {1280, 720}},    // small to big
                 {{1920, 1080}, {800, 600}}};  // big to small
    std::vector<Case> out;
    for (const char* lang : {"English", "German", "Russian", "Japanese"})
        for (const auto& p : pairs)
            for (int size : {100, 150})
                out.push_back({lang, p.from, p.to, size});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, RefitTest, ::testing::ValuesIn(cases()), caseName);

}  // namespace
