// The checks of what a screen's texts look like, measured in the font the game draws with:
// at a readable size, on their panel's face, inside the window, apart from each other, a
// button's caption on its plate; for the scene's texts and the canvas's.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/TextMesh.h"
#include "engine/UIText.h"
#include "engine/sdl/FontLibrary.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

namespace testing_support {

// The checks read the engine's types at every line.
using namespace eng;  // NOLINT(google-build-using-namespace)

// Measures text as the desktop does.
struct FontBackend : TestBackend {
    Vec2 measureText(const std::string& text, int fontSize) override {
        return sdl::FontLibrary::shared().measure(text, fontSize);
    }
};

// No text is drawn smaller than this, in logical pixels.
constexpr float kLeastPixels = 12;

// A game screen in a language, at a window size and the player's text size (percent).
class TextChecksTest : public GameScreenTest {
  protected:
    TextChecksTest(const char* language, int width, int height, int textSize) {
        world.setBackend(&fonts);
        world.platform.language = language;
        world.screenWidth = width;
        world.screenHeight = height;
        Menu::isSettings = false;
        Menu::isHelp = false;
        store().setInt(Keys::textSize, textSize);
    }
    ~TextChecksTest() override {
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

}  // namespace testing_support
