// Text through the real font: the measurer, world-space text inside its bounds, canvas
// text placed by its alignment, the line cache's budget and its freeing of lines no
// frame draws, the one face set to each size drawing as a face opened at it, and life
// without the font.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/TextMesh.h"
#include "engine/UIText.h"
#include "engine/base/Log.h"
#include "tests/engine_sdl/SdlTestSupport.h"

using namespace eng;
using namespace sdltest;

namespace {

// Screen pixels that differ from the background, counted inside and outside a box.
struct Ink {
    int inside = 0, outside = 0;
    Rect box{1e9f, 1e9f, -2e9f, -2e9f};  // of all ink, x / y as min, width / height as max
};

Ink inkAround(const sdl::Offscreen& t, Rect r, float margin) {
    Ink ink;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            if (near(t.pixel(x, y), kBackground, 8)) continue;
            Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            bool in = p.x >= r.x - margin && p.x <= r.xMax() + margin && p.y >= r.y - margin &&
                      p.y <= r.yMax() + margin;
            (in ? ink.inside : ink.outside)++;
            ink.box.x = std::min(ink.box.x, p.x);
            ink.box.y = std::min(ink.box.y, p.y);
            ink.box.width = std::max(ink.box.width, p.x);
            ink.box.height = std::max(ink.box.height, p.y);
        }
    return ink;
}

// Leftmost and rightmost ink (x0, x1) in the screen rows from y0 up to y1.
Vec2 inkSpanX(const sdl::Offscreen& t, int y0, int y1) {
    Vec2 span{1e9f, -1e9f};
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < t.width(); ++x)
            if (!near(t.pixel(x, y), kBackground, 8)) {
                span.x = std::min(span.x, float(x));
                span.y = std::max(span.y, float(x + 1));
            }
    return span;
}

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(fonts.available()) << "install fonts-wqy-microhei"; }

    sdl::FontLibrary& fonts = sdl::FontLibrary::shared();
};

TEST_F(TextTest, MeasuresWiderForLongerAndWideTextAndCountsLines) {
    struct Pair {
        const char* narrower;
        const char* wider;
    };
    for (auto [a, b] : {Pair{"a", "aaaa"}, Pair{"ab", "你好"}, Pair{"Level", "Level 12"},
                        Pair{"Hello", "Привет мир"}}) {
        SCOPED_TRACE(b);
        EXPECT_LT(fonts.measure(a, 40).x, fonts.measure(b, 40).x);
    }
    Vec2 one = fonts.measure("Hello", 40);
    Vec2 two = fonts.measure("Hello\nHi", 40);
    EXPECT_FLOAT_EQ(two.x, one.x);  // the widest line
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    EXPECT_NEAR(one.y, float(fonts.lineSkip(40)) / 40, 1e-6);
    // Ems barely change with size, so bounds do not jump as text scales.
    EXPECT_NEAR(fonts.measure("Hello world", 20).x, fonts.measure("Hello world", 80).x, 0.1f);
    // The world's text measures with the font once a backend shows it, not before.
    World w;
    EXPECT_EQ(TextMesh::measure("你好", 40).x, TextMesh::estimate("你好", 40).x);
    sdl::HeadlessBackend headless;
    w.setBackend(&headless);
    EXPECT_EQ(TextMesh::measure("你好", 40).x, fonts.measure("你好", 40).x);
}

// A text's size is kept between frames; each change of its text, its font size or of the
// backend that measures it is measured again.
TEST_F(TextTest, AWorldTextsSizeFollowsItsTextSizeAndMeasurer) {
    World w;
    TextMesh* t = w.createObject("t")->addComponent<TextMesh>();
    auto em = [&](const char* text, int size) {
        t->text = text;
        t->fontSize = size;
        return t->localSize();
    };
    auto want = [&](const char* text, int size) {
        Vec2 m = TextMesh::measure(text, size);
        return Vec2{m.x * t->emSize(), m.y * t->emSize() * t->lineSpacing};
    };
    for (bool shown : {false, true}) {
        sdl::HeadlessBackend headless;
        if (shown) w.setBackend(&headless);  // from the estimate to the font
        for (auto [text, size] : {std::pair{"Level", 40},
                                  {"Level 12", 40},
                                  {"Level 12", 60},
                                  {"你好", 60},
                                  {"你好\nHi", 60},
                                  {"Level", 40}}) {
            SCOPED_TRACE(::testing::Message() << shown << " " << text << " " << size);
            Vec2 got = em(text, size), expected = want(text, size);
            EXPECT_FLOAT_EQ(got.x, expected.x);
            EXPECT_FLOAT_EQ(got.y, expected.y);
        }
        w.setBackend(nullptr);
    }
}

TEST_F(TextTest, WorldTextInkStaysInsideItsBounds) {
    struct Case {
        const char* text;
        TextAnchor anchor;
        TextAlignment alignment;
        float rotation;
    };
    for (const Case& c : {Case{"Pairlink", TextAnchor::MiddleCenter, TextAlignment::Center, 0},
                          Case{"Level 3\nTime", TextAnchor::UpperLeft, TextAlignment::Left, 0},
                          Case{"关卡 3", TextAnchor::LowerRight, TextAlignment::Right, 0},
                          Case{"Turned", TextAnchor::MiddleCenter, TextAlignment::Center, 90}}) {
        SCOPED_TRACE(c.text);
        Stage s;
        GameObject* o = s.world.createObject("label");
        o->localPosition = {0.1f, -0.1f, 0};
        o->localRotation = c.rotation;
        auto* t = o->addComponent<TextMesh>();
        t->text = c.text;
        t->fontSize = 40;
        t->anchor = c.anchor;
        t->alignment = c.alignment;
        s.draw();
        Bounds b = t->bounds();
        Vec3 lo = s.camera->worldToScreen(b.min), hi = s.camera->worldToScreen(b.max);
        Rect box{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        Ink ink = inkAround(s.target, box, 2);
        EXPECT_GT(ink.inside, 100);
        EXPECT_EQ(ink.outside, 0);
        // The ink spans the bounds across the text's run, not a corner of them.
        float run = c.rotation == 0 ? ink.box.width - ink.box.x : ink.box.height - ink.box.y;
        float span = c.rotation == 0 ? box.width : box.height;
        EXPECT_GT(run, 0.85f * span);
    }
}

TEST_F(TextTest, WorldTextLinesFollowTheirAlignment) {
    struct Case {
        TextAlignment alignment;
        float at;  // where the short line's middle sits across the block, 0 left, 1 right
    };
    for (auto [alignment, at] : {Case{TextAlignment::Left, 0}, Case{TextAlignment::Center, 0.5f},
                                 Case{TextAlignment::Right, 1}}) {
        SCOPED_TRACE(int(alignment));
        Stage s;
        auto* t = s.world.createObject("label")->addComponent<TextMesh>();
        t->text = "Wide line\nab";
        t->fontSize = 40;
        t->alignment = alignment;
        s.draw();
        Bounds b = t->bounds();
        Vec3 lo = s.camera->worldToScreen(b.min), hi = s.camera->worldToScreen(b.max);
        // The short line is the lower half of the block.
        Vec2 span = inkSpanX(s.target, int(lo.y) + 1, int((lo.y + hi.y) / 2));
        float width = span.y - span.x, blockWidth = hi.x - lo.x;
        ASSERT_GT(width, 0);
        ASSERT_LT(width, 0.5f * blockWidth);
        float want = lo.x + width / 2 + at * (blockWidth - width);
        EXPECT_NEAR((span.x + span.y) / 2, want, 6);
    }
}

TEST_F(TextTest, CanvasTextSitsInItsRectByAlignment) {
    const Rect rect{40, 30, 320, 140};
    struct Case {
        TextAnchor alignment;
        bool left, right, top, bottom;  // which edges the ink must hug
    };
    for (const Case& c : {Case{TextAnchor::UpperLeft, true, false, true, false},
                          Case{TextAnchor::MiddleCenter, false, false, false, false},
                          Case{TextAnchor::LowerRight, false, true, false, true}}) {
        SCOPED_TRACE(int(c.alignment));
        Stage s;
        GameObject* root = s.world.createObject("canvas");
        root->addComponent<Canvas>();
        root->addComponent<RectTransform>();
        GameObject* o = s.world.createObject("text", root);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->offsetMin = {rect.x, rect.y};
        rt->offsetMax = {rect.xMax(), rect.yMax()};
        auto* t = o->addComponent<UIText>();
        t->text = "Menu";
        t->fontSize = 30;
        t->alignment = c.alignment;
        t->color = {1, 1, 1, 1};
        s.draw();
        Ink ink = inkAround(s.target, rect, 0);
        EXPECT_GT(ink.inside, 100);
        EXPECT_EQ(ink.outside, 0);
        const float slack = 0.35f * 30;  // side bearings, ascent above the caps, descent
        auto hugs = [&](float gap) { return gap >= 0 && gap < slack; };
        float gapLeft = ink.box.x - rect.x, gapRight = rect.xMax() - ink.box.width;
        float gapBottom = ink.box.y - rect.y, gapTop = rect.yMax() - ink.box.height;
        EXPECT_TRUE(!c.left || hugs(gapLeft)) << gapLeft;
        EXPECT_TRUE(!c.right || hugs(gapRight)) << gapRight;
        EXPECT_TRUE(!c.top || hugs(gapTop)) << gapTop;
        EXPECT_TRUE(!c.bottom || hugs(gapBottom)) << gapBottom;
        // Centred: equal gaps across; down the rect the font's ascent and descent differ.
        EXPECT_TRUE(c.left || c.right || std::fabs(gapLeft - gapRight) <= 3);
        EXPECT_TRUE(c.top || c.bottom || std::fabs(gapTop - gapBottom) <= 0.2f * 30);
    }
}

TEST_F(TextTest, LineCacheKeepsRecentLinesWithinItsBudget) {
    Stage s;
    // About three lines of 20-pixel text.
    sdl::TextCache cache(s.target.renderer(), fonts, 3 * 60 * 30 * 4);
    SDL_Texture* kept = cache.get("keep", 20).texture;
    ASSERT_NE(kept, nullptr);
    for (int i = 0; i < 20; ++i) {
        cache.get("line " + std::to_string(i), 20);
        EXPECT_EQ(cache.get("keep", 20).texture, kept);  // touched, so never dropped
        EXPECT_LE(cache.bytes(), size_t(3 * 60 * 30 * 4));
    }
    EXPECT_LT(cache.size(), 5u);
    EXPECT_EQ(cache.get("", 20).texture, nullptr);
}

// A counter's old values and the sizes of a panel scaling in are drawn once: they go
// after kKeepFrames drawn frames, while a line drawn every frame stays the same texture,
// and a still screen (frames skipped, not drawn) keeps what it shows.
TEST_F(TextTest, LineCacheFreesLinesNoRecentFrameDrew) {
    constexpr int kKeep = int(sdl::TextCache::kKeepFrames);
    Stage s;
    sdl::TextCache cache(s.target.renderer(), fonts);
    SDL_Texture* kept = cache.get("Level 12", 20).texture;
    ASSERT_NE(kept, nullptr);
    sdl::TextCache::Line first = cache.get("0", 20);
    for (int i = 0; i < 3 * kKeep; ++i) {
        EXPECT_EQ(cache.get("Level 12", 20).texture, kept);
        cache.get(std::to_string(i), 20);
        cache.nextFrame();
        EXPECT_LE(cache.size(), size_t(kKeep + 2));
    }
    sdl::TextCache::Line again = cache.get("0", 20);  // rendered anew, alike
    ASSERT_NE(again.texture, nullptr);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);

    auto* label = s.world.createObject("label")->addComponent<TextMesh>();
    label->text = "Still";
    s.draw();
    sdl::TextCache& painted = s.target.painter().texts();
    size_t shown = painted.size();
    ASSERT_GE(shown, 1u);
    for (int i = 0; i < 3 * kKeep; ++i)
        EXPECT_FALSE(s.target.painter().draw(s.world, false));  // unchanged: skipped
    EXPECT_EQ(painted.size(), shown);
    label->text = "Moved on";
    for (int i = 0; i < 3 * kKeep; ++i)
        s.draw();
    EXPECT_EQ(painted.size(), 1u);  // only the line in view
}

// The library keeps one face and sets its size; a size reached after others must draw
// and measure exactly as a face opened at it (no hinting or cached glyph left behind).
TEST_F(TextTest, OneFaceSetToEachSizeDrawsAsAFaceOpenedAtIt) {
    sdl::FontLibrary::Face face = sdl::FontLibrary::find(sdl::FontLibrary::kFamily);
    auto render = [](TTF_Font* f, const char* text) {
        return TTF_RenderUTF8_Blended(f, text, SDL_Color{255, 255, 255, 255});
    };
    const char* texts[] = {"Level 12", "你好世界", "Привет мир", "Wg,|"};
    // Up, down and back again, so each size follows a bigger and a smaller one.
    for (int px : {9, 40, 13, 77, 16, 512, 1, 23, 40, 9}) {
        SCOPED_TRACE(px);
        SDL_RWops* rw = SDL_RWFromFile(face.file.c_str(), "rb");
        TTF_Font* fresh = rw ? TTF_OpenFontIndexRW(rw, 1, px, face.index) : nullptr;
        ASSERT_NE(fresh, nullptr) << TTF_GetError();
        EXPECT_EQ(fonts.lineSkip(px), TTF_FontLineSkip(fresh));
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            SDL_Surface* want = render(fresh, text);
            SDL_Surface* got = render(fonts.font(px), text);
            ASSERT_TRUE(want && got);
            ASSERT_EQ(got->w, want->w);
            ASSERT_EQ(got->h, want->h);
            bool same = got->format->format == want->format->format;
            for (int y = 0; same && y < got->h; ++y)
                same = std::memcmp(static_cast<Uint8*>(got->pixels) + y * got->pitch,
                                   static_cast<Uint8*>(want->pixels) + y * want->pitch,
                                   size_t(got->w) * got->format->BytesPerPixel) == 0;
            EXPECT_TRUE(same);
            SDL_FreeSurface(want);
            SDL_FreeSurface(got);
        }
        TTF_CloseFont(fresh);
    }
}

TEST(TextWithoutFont, MeasuresByTheEstimateAndDrawsNothing) {
    Log::clear();
    sdl::FontLibrary missing("/nonexistent/font.ttc");
    EXPECT_FALSE(missing.available());
    bool logged = false;
    for (auto& l : Log::all())
        logged = logged || l.find("not found") != std::string::npos;
    EXPECT_TRUE(logged);
    Vec2 m = missing.measure("Hello\n你好", 40), e = TextMesh::estimate("Hello\n你好", 40);
    EXPECT_EQ(m.x, e.x);
    EXPECT_EQ(m.y, e.y);

    Stage s(missing);
    auto* t = s.world.createObject("label")->addComponent<TextMesh>();
    t->text = "Hello";
    s.draw();
    EXPECT_EQ(inkAround(s.target, {0, 0, 0, 0}, 0).outside, 0);
}

}  // namespace
