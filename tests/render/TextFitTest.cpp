// Every panel and help page, in every language the game speaks, at three window shapes
// and the three text sizes, measured in the font the game draws with: no text crosses its panel's
// inner edge, the win panel's new-record stamp included, and the confetti passes under the win
// panel's title.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/BestGames.h"
#include "data/DailyRecord.h"
#include "engine/RectTransform.h"
#include "engine/TextMesh.h"
#include "engine/UIText.h"
#include "engine/ads/HouseProvider.h"
#include "engine/sdl/FontLibrary.h"
#include "framework/ReadableText.h"
#include "framework/VToast.h"
#include "level/WinCelebration.h"
#include "model/Daily.h"
#include "screens/Level.h"
#include "screens/Menu.h"
#include "services/AdmobController.h"
#include "services/ServiceConfig.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;
using testing_support::kLastPair;
using testing_support::kStuck;

namespace {

// Measures text as the desktop does.
struct FontBackend : testing_support::TestBackend {
    Vec2 measureText(const std::string& text, int fontSize) override {
        return sdl::FontLibrary::shared().measure(text, fontSize);
    }
};

// No text is drawn smaller than this, in logical pixels.
constexpr float kLeastPixels = 12;

struct Shape {
    int w, h;
};
struct Case {
    const char* language;
    Shape shape;
    int textSize;  // the player's text size, in percent
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.shape.w) + "x" +
           std::to_string(info.param.shape.h) + "_" + std::to_string(info.param.textSize);
}

class TextFitTest : public GameScreenTest, public ::testing::WithParamInterface<Case> {
  protected:
    TextFitTest() {
        world.setBackend(&fonts);
        world.platform.language = GetParam().language;
        world.screenWidth = GetParam().shape.w;
        world.screenHeight = GetParam().shape.h;
        Menu::isSettings = false;
        Menu::isHelp = false;
        store().setInt(Keys::textSize, GetParam().textSize);
    }
    ~TextFitTest() override {
        world.setBackend(nullptr);
        TextMesh::textScale = 1;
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

    // The window in world units.
    static Bounds window() {
        Camera* cam = Camera::main();
        Bounds b;
        b.min = cam->viewportToWorld({0, 0, 0});
        b.max = cam->viewportToWorld({1, 1, 0});
        b.min.z = b.max.z = 0;
        return b;
    }
    // What is drawn lies in the window, a text's plate as well as the text.
    static void expectInWindow(const Bounds& b, const std::string& what) {
        const Bounds win = window();
        constexpr float kSlack = 0.01f;
        EXPECT_TRUE(b.min.x >= win.min.x - kSlack && b.max.x <= win.max.x + kSlack &&
                    b.min.y >= win.min.y - kSlack && b.max.y <= win.max.y + kSlack)
            << what << " spans x " << b.min.x << ".." << b.max.x << " y " << b.min.y << ".."
            << b.max.y << "; the window x " << win.min.x << ".." << win.max.x << " y " << win.min.y
            << ".." << win.max.y;
    }

    // A button's caption ("B_x_label" over the plate "B_x") stays on the plate.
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
        // Within its ends, on one line (a line's box is taller than a thin plate).
        constexpr float kSlack = 0.02f;
        EXPECT_TRUE(b.min.x >= plate.min.x - kSlack && b.max.x <= plate.max.x + kSlack)
            << name << " \"" << t->text << "\" spans x " << b.min.x << ".." << b.max.x
            << "; its plate x " << plate.min.x << ".." << plate.max.x;
        EXPECT_EQ(t->text.find('\n'), std::string::npos) << name << " \"" << t->text << "\"";
    }

    // Every shown text under the layer lies on its panel's face.
    void expectInside(const std::string& layerName, const std::string& what) {
        SCOPED_TRACE(what);
        frames(30);  // the panel has grown to its size
        GameObject* layer = nullptr;
        for (auto* r : world.roots())
            if (r->name == layerName) layer = r;
        ASSERT_TRUE(layer && layer->activeInHierarchy()) << layerName;
        GameObject* panel = nullptr;
        for (auto* ch : layer->children())
            if (ch->name == layerName + "_panel") panel = ch;
        ASSERT_TRUE(panel) << layerName;
        Bounds face = inner(panel);
        int seen = 0;
        std::vector<TextMesh*> shown;
        for (TextMesh* t : layer->getComponentsInChildren<TextMesh>()) {
            if (!t->enabled() || !t->gameObject()->activeInHierarchy() || t->text.empty()) continue;
            ++seen;
            // No two texts run into each other (a shadow repeats its own text).
            for (TextMesh* o : shown) {
                Bounds a = t->bounds(), b = o->bounds();
                bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y ||
                             b.max.y <= a.min.y;
                EXPECT_TRUE(apart || o->text == t->text)
                    << t->gameObject()->name << " \"" << t->text << "\" runs into "
                    << o->gameObject()->name << " \"" << o->text << "\"";
            }
            shown.push_back(t);
            expectReadableSize(t);
            Bounds b = t->bounds();
            expectInWindow(b, t->gameObject()->name + " \"" + t->text + "\"");
            expectOnItsPlate(t);
            bool in = b.min.x >= face.min.x && b.max.x <= face.max.x && b.min.y >= face.min.y &&
                      b.max.y <= face.max.y;
            EXPECT_TRUE(in) << t->gameObject()->name << " \"" << t->text << "\" spans x " << b.min.x
                            << ".." << b.max.x << " y " << b.min.y << ".." << b.max.y
                            << "; the face x " << face.min.x << ".." << face.max.x << " y "
                            << face.min.y << ".." << face.max.y;
        }
        EXPECT_GT(seen, 0);
    }

    static bool apart(const Bounds& a, const Bounds& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    }
    static bool apart(const Rect& a, const Rect& b) {
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
               b.y + b.height <= a.y;
    }
    static Rect rectOf(GameObject* o) { return o->getComponent<RectTransform>()->screenRect(); }
    // Where a canvas text's letters lie in its place, by its alignment.
    static Rect drawnRect(const UIText& t) {
        const Rect r = rectOf(t.gameObject());
        const int size = t.shownFontSize();
        const Vec2 em = TextMesh::measure(t.text, size);
        const float w = em.x * float(size), h = em.y * float(size);
        const int a = int(t.alignment), column = a % 3, row = a / 3;  // left to right, top down
        const float x = column == 0   ? r.x
                        : column == 1 ? r.x + (r.width - w) / 2
                                      : r.x + r.width - w;
        const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
        return {x, y, w, h};
    }

    // A canvas panel (screen pixels) lies in the window, and each shown text of it is drawn
    // at least 12 logical px high, fits its place at that size, and its place lies on the
    // panel; returns how many texts it saw.
    int expectCanvasTextsFit(GameObject* panel) {
        const Rect p = rectOf(panel);
        EXPECT_TRUE(p.x >= -0.5f && p.y >= -0.5f &&
                    p.x + p.width <= float(world.screenWidth) + 0.5f &&
                    p.y + p.height <= float(world.screenHeight) + 0.5f)
            << panel->name << " spans x " << p.x << ".." << p.x + p.width << " y " << p.y << ".."
            << p.y + p.height;
        int seen = 0;
        for (UIText* t : panel->getComponentsInChildren<UIText>(true)) {
            if (!t->gameObject()->activeInHierarchy() || t->text.empty()) continue;
            ++seen;
            SCOPED_TRACE(t->gameObject()->name + " \"" + t->text + "\"");
            const int size = t->shownFontSize();
            EXPECT_GE(float(size) / world.input.pixelRatio(), kLeastPixels - 0.01f);
            const Vec2 em = TextMesh::measure(t->text, size);
            const Rect r = rectOf(t->gameObject());
            EXPECT_LE(em.x * float(size), r.width + 0.5f);
            EXPECT_LE(em.y * float(size), r.height + 0.5f);
            EXPECT_TRUE(r.x >= p.x - 0.5f && r.y >= p.y - 0.5f &&
                        r.x + r.width <= p.x + p.width + 0.5f &&
                        r.y + r.height <= p.y + p.height + 0.5f)
                << "its place x " << r.x << ".." << r.x + r.width << " y " << r.y << ".."
                << r.y + r.height;
        }
        return seen;
    }

    // Its letters' em on the screen, in logical pixels.
    float emPixels(TextMesh* t) {
        Camera* cam = Camera::main();
        float perUnit = float(world.screenHeight) / (2 * cam->orthographicSize);
        return t->emSize() * std::abs(t->gameObject()->lossyScale().y) * perUnit /
               world.input.pixelRatio();
    }
    void expectReadableSize(TextMesh* t) {
        EXPECT_GE(emPixels(t), kLeastPixels - 0.01f) << t->gameObject()->name << " \"" << t->text
                                                     << "\" is drawn " << emPixels(t) << " px high";
    }

    FontBackend fonts;
};

TEST_P(TextFitTest, MenuPanelsAndHelpPages) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    world.platform.canFullscreen = true;  // the desktop's settings, full screen included
    BestGames::recordGame(store(), {123, 1234567, "2027-01-02"});
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_setting");
    expectInside("settingsLayer", "settings");
    escape();
    frames(20);
    tap("B_best");
    expectInside("bestLayer", "best games");
    escape();
    frames(20);
    // The ways to play, with the reason for the sizes greyed where the window is small.
    tap("B_modes");
    expectInside("modesLayer", "ways to play");
    escape();
    frames(20);
    tap("B_help");
    for (int page = 1; page <= 5; ++page) {
        expectInside("helpLayer", "help page " + std::to_string(page));
        world.input.queueKey(Key::Right);
        frames(1);
    }
}

TEST_P(TextFitTest, AccessibilityPanel) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_setting");
    frames(20);
    tap("B_access");
    expectInside("accessLayer", "accessibility");
    tap("B_keys");
    expectInside("keysLayer", "keys");
}

TEST_P(TextFitTest, PauseAndNewGameQuestion) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    savedGame(kLastPair, 123, 1234567, 300, 5, 4);
    startGame();
    frames(2);
    {
        SCOPED_TRACE("the HUD");
        int seen = 0;
        for (TextMesh* t : world.findAll<TextMesh>())
            if (t->enabled() && !t->text.empty() && !t->gameObject()->name.ends_with("(sh)")) {
                ++seen;
                expectReadableSize(t);
                expectInWindow(t->bounds(), t->gameObject()->name + " \"" + t->text + "\"");
            }
        EXPECT_GT(seen, 3);
        for (ReadableText* r : world.findAll<ReadableText>())
            if (GameObject* plate = r->plate.get())
                if (auto* sprite = plate->getComponent<SpriteRenderer>();
                    sprite && sprite->enabled())
                    expectInWindow(sprite->bounds(), plate->name);
    }
    tap("B_pause");
    expectInside("pauselayer", "pause");
    tap("B_restart_P");
    expectInside("confirmlayer", "new game question");
}

TEST_P(TextFitTest, WinPanelWithANewRecord) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    savedGame(kLastPair, 123, 1234567);
    startGame();
    layBoard(kLastPair);
    tapCell(0, 0);
    tapCell(0, 1);
    waitSeconds(0.5f);
    ASSERT_TRUE(shown("winlayer"));
    ASSERT_TRUE(world.find("L_record_w")->getComponent<TextMesh>()->enabled());
    // The confetti rains under the title.
    int titleOrder = world.find("L_win")->getComponent<TextMesh>()->sortingOrder;
    int pieces = 0, over = 0;
    for (auto* party : world.findAll<WinCelebration>())
        for (auto* r : party->gameObject()->getComponentsInChildren<SpriteRenderer>()) {
            ++pieces;
            over += r->sortingOrder >= titleOrder;
        }
    EXPECT_GT(pieces, 0);
    EXPECT_EQ(over, 0);
    expectInside("winlayer", "win");
}

// The first run's consent, drawn on the canvas in screen pixels.
TEST_P(TextFitTest, Consent) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    world.loadSceneNow("Menu");
    frames(2);
    GameObject* panel = world.find("policy_panel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    EXPECT_GE(expectCanvasTextsFit(panel), 4);
}

// A toast: the longest the game shows (a bonus's price) and the one about progress that
// cannot be saved.
TEST_P(TextFitTest, Toasts) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    savedGame(kLastPair, 1, 0);
    startGame();
    layBoard(kLastPair);
    tap("s_bonus4");
    frames(2);
    GameObject* toast = world.find("Toast");
    ASSERT_TRUE(toast);
    {
        SCOPED_TRACE("a bonus's price");
        EXPECT_EQ(expectCanvasTextsFit(toast->child("panel")), 1);
    }
    VToast::Show("Progress cannot be saved", "Прогресс не сохраняется");
    frames(2);
    toast = world.find("Toast");
    ASSERT_TRUE(toast);
    SCOPED_TRACE("progress");
    EXPECT_EQ(expectCanvasTextsFit(toast->child("panel")), 1);
}

// The house advert: the full-screen panel, its close button clear of its texts, and the
// banner.
TEST_P(TextFitTest, HouseAdvertAndBanner) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    ServiceConfig config;
    config.ads.provider = "house";
    config.ads.bannerId = "banner-unit";
    config.ads.interId = "inter-unit";
    config.ads.houseFillDelay = 0.1;
    ServiceConfig::use(config);
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    world.loadSceneNow("Menu");
    frames(10);  // the interstitial and the banner fill
    AdmobController::SceneLoading();
    frames(2);
    GameObject* panel = world.find("house_ad_panel");
    GameObject* banner = world.find("house_banner_strip");
    const bool bothShown = panel && banner;
    if (bothShown) {
        SCOPED_TRACE("the advert");
        EXPECT_GE(expectCanvasTextsFit(panel), 3);
        const Rect close = rectOf(world.find(ads::HouseProvider::kClose));
        for (UIText* t : panel->getComponentsInChildren<UIText>())
            EXPECT_TRUE(apart(close, drawnRect(*t))) << t->gameObject()->name;
        SCOPED_TRACE("the banner");
        EXPECT_EQ(expectCanvasTextsFit(banner), 1);
    }
    ServiceConfig::reset();
    ASSERT_TRUE(bothShown);
}

// The level selection screen, each of its pages: the title clear of its two buttons,
// each window's number on its window.
TEST_P(TextFitTest, LevelSelection) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    store().setInt(Keys::level, 36);  // every window open, its number shown
    Level::SCREEN = 0;                // the page is kept for the run: from the first
    world.loadSceneNow("Level");
    frames(30);
    const Bounds win = window();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        GameObject* title = world.find("L_title");
        ASSERT_TRUE(title);
        TextMesh* t = title->getComponent<TextMesh>();
        expectReadableSize(t);
        expectInWindow(t->bounds(), "the title \"" + t->text + "\"");
        for (const char* b : {"B_back", "B_setting"}) {
            const Bounds button = world.find(b)->getComponent<SpriteRenderer>()->bounds();
            EXPECT_TRUE(apart(t->bounds(), button)) << "the title \"" << t->text << "\" and " << b;
        }
        int onPage = 0, first = 1000;
        for (TextMesh* n : world.findAll<TextMesh>()) {
            if (n->gameObject()->name != "L_num" || !n->gameObject()->activeInHierarchy()) continue;
            expectReadableSize(n);
            const Bounds b = n->bounds();
            const Vec3 c = b.center();
            if (c.x < win.min.x || c.x > win.max.x) continue;  // on another page
            ++onPage;
            first = std::min(first, std::stoi(n->text));
            expectInWindow(b, "window " + n->text);
            const Bounds okno = n->gameObject()->parent()->getComponent<SpriteRenderer>()->bounds();
            EXPECT_TRUE(b.min.x >= okno.min.x && b.max.x <= okno.max.x && b.min.y >= okno.min.y &&
                        b.max.y <= okno.max.y)
                << "window " << n->text;
        }
        EXPECT_EQ(onPage, 12);
        EXPECT_EQ(first, 12 * (page - 1) + 1);  // the page turned
        world.input.queueKey(Key::Right);
        frames(60);
    }
}

// The name shown for each bonus pointed at: readable, on its plate, in the window.
TEST_P(TextFitTest, BonusNameTip) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    savedGame(kLastPair, 1, 0);
    startGame();
    layBoard(kLastPair);
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "s_bonus" + std::to_string(n);
        SCOPED_TRACE(name);
        const Vec3 at = world.find(name)->getComponent<BoxCollider2D>()->bounds().center();
        const Vec3 s = Camera::main()->worldToScreen(at);
        world.input.queuePointer(PointerEventType::Move, {s.x, s.y});
        frames(2);
        GameObject* tip = world.find("L_bonus_tip");
        ASSERT_TRUE(tip && tip->activeInHierarchy());
        TextMesh* t = tip->getComponent<TextMesh>();
        expectReadableSize(t);
        const Bounds b = t->bounds();
        const Bounds plate = world.find("bonus_tip_back")->getComponent<SpriteRenderer>()->bounds();
        expectInWindow(plate, "the plate of \"" + t->text + "\"");
        EXPECT_TRUE(b.min.x >= plate.min.x && b.max.x <= plate.max.x && b.min.y >= plate.min.y &&
                    b.max.y <= plate.max.y)
            << "\"" << t->text << "\"";
    }
}

TEST_P(TextFitTest, DaysChoiceAndLeaderboard) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_daily");
    expectInside("dailyLayer", "the day's choice");
    tap("B_daily_board");
    frames(2);
    ASSERT_EQ(world.sceneName(), "Leaderboard");
    expectInside("lb_layer", "the day's leaderboard");
}

TEST_P(TextFitTest, LosePanelAndNoMovesLayer) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    savedGame(kStuck, 123, 5000);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    expectInside("endlayer", "no moves");
    savedGame(kStuck, 123, 0);
    store().setInt(Keys::moneyr, 0);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    expectInside("loselayer", "lose");
}

// The day's board after the share card was made: no text of it is drawn too small to
// read (the card itself goes to the clipboard or the share sheet, not to the screen).
TEST_P(TextFitTest, LeaderboardAfterTheShareCard) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    store().setInt(Keys::policy_accept, 1);
    const std::string today = model::dateOfDay(model::today());
    ASSERT_TRUE(DailyRecord::finish(store(), today, {4200, 120.0f, 1, 12}));
    world.loadSceneNow("Leaderboard");
    frames(2);
    tap("B_lb_share");
    frames(2);
    ASSERT_NE(world.find("L_lb_card"), nullptr);
    EXPECT_FALSE(world.find("L_lb_card")->getComponent<TextMesh>()->text.empty());
    expectInside("lb_layer", "the day's leaderboard after the share card");
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const char* lang : {"English", "Chinese", "German", "Spanish", "French", "Italian",
                             "Japanese", "Korean", "Polish", "Portuguese", "Russian"})
        for (Shape s : {Shape{1280, 720}, Shape{800, 600}, Shape{720, 1280}, Shape{360, 640},
                        Shape{360, 840}, Shape{1280, 360}})
            for (int size : {100, 125, 150})
                out.push_back({lang, s, size});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(cases()), caseName);

}  // namespace
