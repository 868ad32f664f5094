// Every text the player is meant to read stands out 4.5 : 1 from what is drawn behind
// it, in the plain and the high-contrast theme, at a table of window shapes and
// languages: the frame is drawn offscreen with and without the texts, and where a text's
// letters are drawn the pixels behind them are measured against the text's colour (WCAG
// relative luminance).
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/PlayerChoices.h"
#include "engine/TextMesh.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Offscreen.h"
#include "framework/PanelTransition.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

struct FontBackend : testing_support::TestBackend {
    Vec2 measureText(const std::string& text, int fontSize) override {
        return sdl::FontLibrary::shared().measure(text, fontSize);
    }
};

struct Case {
    const char* language;
    int w, h;
    bool high;
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.w) + "x" +
           std::to_string(info.param.h) + (info.param.high ? "_high" : "_plain");
}

float channel(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float luminance(float r, float g, float b) {
    return 0.2126f * channel(r) + 0.7152f * channel(g) + 0.0722f * channel(b);
}
float ratio(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// The share of a text's letters allowed to fall short: the anti-aliased rims of pictures.
constexpr float kSpare = 0.1f;
constexpr float kLeast = 4.5f;

class ContrastTest : public GameScreenTest, public ::testing::WithParamInterface<Case> {
  protected:
    ContrastTest() : target(GetParam().w, GetParam().h), with(GetParam().w, GetParam().h) {
        world.setBackend(&fonts);
        world.platform.language = GetParam().language;
        world.screenWidth = GetParam().w;
        world.screenHeight = GetParam().h;
        Menu::isSettings = false;
        Menu::isHelp = false;
        store().setInt(Keys::highContrast, GetParam().high ? 1 : 0);
    }
    ~ContrastTest() override { world.setBackend(nullptr); }

    // The texts to read: under the open overlay when one is open, else those of no overlay.
    std::vector<TextMesh*> readable() {
        GameObject* top = nullptr;
        for (auto* t : world.findAll<PanelTransition>())
            if (t->gameObject()->activeInHierarchy()) top = t->gameObject();
        std::vector<TextMesh*> out;
        for (TextMesh* t : world.findAll<TextMesh>()) {
            GameObject* o = t->gameObject();
            if (!t->enabled() || t->text.empty() || t->color.a * t->fade < 0.9f) continue;
            if (o->name.ends_with("(sh)")) continue;  // a shadow is part of its text's ground
            GameObject* root = o;
            bool overlay = false;
            for (GameObject* p = o; p; p = p->parent()) {
                root = p;
                overlay = overlay || p->getComponent<PanelTransition>();
            }
            if (top ? root != top : overlay) continue;
            out.push_back(t);
        }
        return out;
    }

    // Every readable text meets the least ratio against the frame drawn without them.
    void expectReadable(const std::string& what) {
        SCOPED_TRACE(what);
        frames(30);  // panels grown and faded in
        std::vector<TextMesh*> texts = readable();
        ASSERT_FALSE(texts.empty());
        with.painter().invalidate();
        with.draw(world);
        std::vector<TextMesh*> shown = world.findAll<TextMesh>();
        for (TextMesh* t : shown)
            t->setEnabled(false);
        target.painter().invalidate();
        target.draw(world);
        for (TextMesh* t : shown)
            t->setEnabled(true);
        Camera* cam = Camera::main();
        for (TextMesh* t : texts) {
            Bounds b = t->bounds();
            Vec3 lo = cam->worldToScreen(b.min), hi = cam->worldToScreen(b.max);
            int x0 = std::max(0, int(std::ceil(lo.x))), x1 = std::min(target.width(), int(hi.x));
            int y0 = std::max(0, int(std::ceil(lo.y))), y1 = std::min(target.height(), int(hi.y));
            if (x1 <= x0 || y1 <= y0) continue;  // out of view: the fit tests' concern
            std::vector<float> seen;
            const Color c = t->color;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    SDL_Color p = target.pixel(x, y), q = with.pixel(x, y);
                    if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 8)
                        continue;  // no letter here
                    float br = p.r / 255.0f, bg = p.g / 255.0f, bb = p.b / 255.0f;
                    float a = c.a;
                    float text = luminance(a * c.r + (1 - a) * br, a * c.g + (1 - a) * bg,
                                           a * c.b + (1 - a) * bb);
                    seen.push_back(ratio(text, luminance(br, bg, bb)));
                }
            // A text that hardly changes its pixels is one the eye cannot find either.
            EXPECT_GE(seen.size(), size_t((x1 - x0) * (y1 - y0) / 50))
                << t->gameObject()->name << " \"" << t->text << "\" is barely drawn";
            if (seen.empty()) continue;
            std::sort(seen.begin(), seen.end());
            float worst = seen[size_t(float(seen.size()) * kSpare)];
            EXPECT_GE(worst, kLeast)
                << t->gameObject()->name << " \"" << t->text << "\" " << worst << " : 1";
        }
    }

    FontBackend fonts;
    sdl::Offscreen target;  // without the texts
    sdl::Offscreen with;    // as shown
};

TEST_P(ContrastTest, MenuSettingsAndAccessibility) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    ASSERT_TRUE(target.ok()) << target.error();
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    world.loadSceneNow("Menu");
    frames(2);
    expectReadable("menu");
    tap("B_setting");
    expectReadable("settings");
    tap("B_access");
    expectReadable("accessibility");
    tap("B_keys");
    expectReadable("keys");
}

TEST_P(ContrastTest, GameHudAndPause) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    ASSERT_TRUE(target.ok()) << target.error();
    savedGame(testing_support::kLastPair, 12, 123456, 300, 5, 4);
    startGame();
    expectReadable("level");
    tap("B_pause");
    expectReadable("pause");
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (bool high : {false, true})
        for (const char* lang : {"English", "German", "Russian", "Japanese"})
            for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}, std::pair{800, 600},
                                std::pair{360, 640}})
                out.push_back({lang, w, h, high});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Themes, ContrastTest, ::testing::ValuesIn(cases()), caseName);

}  // namespace
