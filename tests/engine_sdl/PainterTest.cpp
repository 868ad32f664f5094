// Drawing a world offscreen: what lands on top, where sprites land, how they are
// tinted and blended, the canvas over the world, overlays last, and screenshots.
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "tests/engine_sdl/SdlTestSupport.h"

using namespace eng;
using namespace sdltest;

namespace {

// One sample of a finished picture: a place in world units, as Stage::at takes it, and the colour
// wanted there. Places just outside a sprite's edge want the background colour, so they pin down
// its size as well.
struct Probe {
    Vec2 world;
    SDL_Color want;
};

// One row of a test table. The build function sets up an empty stage, and the probes are read
// after a single draw of it.
struct Case {
    const char* what;
    std::function<void(Stage&)> build;
    std::vector<Probe> probes;
};

// Shared images for the table tests. At 20 image pixels per unit and 100 screen pixels per unit,
// the 10 x 10 images show as 50 x 50 pixels, reaching 0.25 units from their centre.
class PainterTest : public ::testing::Test {
  protected:
    PainterTest() {
        auto solid = [](SDL_Color c) { return [c](int, int) { return c; }; };
        white = Sprite::create(writePNG(dir, "white", 10, 10, solid(kWhite)), {0, 0, 10, 10},
                               {0.5f, 0.5f}, 20);
        soft = Sprite::create(writePNG(dir, "soft", 10, 10, solid({255, 255, 255, 128})),
                              {0, 0, 10, 10}, {0.5f, 0.5f}, 20);
        // The two halves differ in colour so that a turn or a mirroring shows up in the probes; a
        // plain image would look the same after both.
        halves = Sprite::create(
            writePNG(dir, "halves", 20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; }),
            {0, 0, 20, 10}, {0.5f, 0.5f}, 20);
        // Here y counts down from the top row of the image, so yellow is the upper half and green
        // the lower.
        rows = writePNG(dir, "rows", 20, 20, [](int, int y) { return y < 10 ? kYellow : kGreen; });
    }

    // Runs the cases on a new Stage apiece, so no object of one case can show up in the next. The
    // two traces put the case's name and the probe's place into a failure message, since the
    // failing line is the same for the whole table.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Stage stage;
            c.build(stage);
            stage.draw();
            for (const Probe& p : c.probes) {
                SCOPED_TRACE(::testing::Message() << "at " << p.world.x << "," << p.world.y);
                EXPECT_TRUE(near(stage.at(p.world), p.want));
            }
        }
    }

    // Declared before the sprites, so it is destroyed after them.
    TempDir dir;
    std::shared_ptr<const Sprite> white, soft, halves;
    std::shared_ptr<const ImageInfo> rows;
};

// Sets colour, layer and order together, so leaving out the last two puts the renderer on
// "Default" with order 0. Returns the renderer so that a call can go on with it, for example to
// disable it.
SpriteRenderer* coloured(SpriteRenderer* r, Color c, const char* layer = "Default", int order = 0) {
    r->color = c;
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
}

TEST_F(PainterTest, LayerThenOrderThenCreationDecideWhatIsOnTop) {
    const Color red{1, 0, 0}, green{0, 1, 0};
    check({
        {"a later layer wins over a later object",
         [&](Stage& s) {
             // Creation order and sorting order both favour the green sprite here; only the layer
             // can bring red to the top.
             coloured(s.sprite("a", white, {0, 0}), red, "main");
             coloured(s.sprite("b", white, {0, 0}), green, "back", 9);
         },
         {{{0, 0}, kRed}, {{1.5f, 0.8f}, kBackground}}},
        {"within a layer the higher order wins",
         [&](Stage& s) {
             // Red is created first, so creation order alone would leave it underneath.
             coloured(s.sprite("a", white, {0, 0}), red, "Default", 5);
             coloured(s.sprite("b", white, {0, 0}), green, "Default", 1);
         },
         {{{0, 0}, kRed}}},
        {"same layer and order: the later object",
         [&](Stage& s) {
             coloured(s.sprite("a", white, {0, 0}), red);
             coloured(s.sprite("b", white, {0, 0}), green);
         },
         {{{0, 0}, kGreen}}},
        {"ui over main",
         [&](Stage& s) {
             coloured(s.sprite("a", white, {0, 0}), red, "ui");
             coloured(s.sprite("b", white, {0, 0}), green, "main", 100);
         },
         {{{0, 0}, kRed}}},
        {"inactive objects and disabled renderers are not drawn",
         [&](Stage& s) {
             // Both hidden sprites sit on the "ui" layer above the red one, so if either were
             // drawn the probe would read green.
             coloured(s.sprite("a", white, {0, 0}), red);
             coloured(s.sprite("b", white, {0, 0}), green, "ui")->gameObject()->setActive(false);
             coloured(s.sprite("c", white, {0, 0}), green, "ui")->setEnabled(false);
         },
         {{{0, 0}, kRed}}},
    });
}

TEST_F(PainterTest, SpritesLandByPivotRotationScaleAndTheirRect) {
    check({
        {"unrotated: red left, blue right, 100 x 50 pixels",
         [&](Stage& s) {
             // 20 x 10 image pixels at 20 per unit make 1 x 0.5 units, so the edges are at x = 0.5
             // and y = 0.25; the probes at 0.55 and 0.3 lie just beyond them.
             s.sprite("h", halves, {0, 0});
         },
         {{{-0.4f, 0}, kRed},
          {{0.4f, 0.2f}, kBlue},
          {{0.55f, 0}, kBackground},
          {{0, 0.3f}, kBackground}}},
        {"rotated 90 degrees counter-clockwise: the right half goes up",
         [&](Stage& s) {
             // Turned upright, the sprite reaches only 0.25 units to either side, which leaves
             // (0.4, 0) on the background.
             s.sprite("h", halves, {0, 0})->gameObject()->localRotation = 90;
         },
         {{{0, 0.4f}, kBlue}, {{0, -0.4f}, kRed}, {{0.4f, 0}, kBackground}}},
        {"rotated 30 degrees",
         [&](Stage& s) {
             // (0.35, 0.2) lies about 0.4 units out at nearly 30 degrees, so on the sprite's long
             // axis. Its mirror image (0.35, -0.2) is about 0.35 units off that axis, more than
             // the half height of 0.25; a turn the wrong way would swap the two.
             s.sprite("h", halves, {0, 0})->gameObject()->localRotation = 30;
         },
         {{{0.35f, 0.2f}, kBlue}, {{-0.35f, -0.2f}, kRed}, {{0.35f, -0.2f}, kBackground}}},
        {"mirrored by a negative x scale",
         [&](Stage& s) {
             s.sprite("h", halves, {0, 0})->gameObject()->localScale = {-1, 1, 1};
         },
         {{{-0.4f, 0}, kBlue}, {{0.4f, 0}, kRed}}},
        {"pivot at the lower left corner",
         [&](Stage& s) {
             // With the pivot in the corner the sprite covers (0.5, 0.2) to (1, 0.7); the probes
             // sit 0.05 units inside and outside those edges.
             s.sprite("p", Sprite::create(white->texture, white->rect, {0, 0}, 20), {0.5f, 0.2f});
         },
         {{{0.55f, 0.25f}, kWhite},
          {{0.95f, 0.65f}, kWhite},
          {{0.45f, 0.25f}, kBackground},
          {{0.55f, 0.15f}, kBackground}}},
        {"a parent's scale and position carry to the child",
         [&](Stage& s) {
             // The child's centre lands at -1 + 2 * 0.25 = -0.5 and its width doubles to 1 unit,
             // so it spans x from -1 to 0.
             GameObject* parent = s.world.createObject("parent");
             parent->localPosition = {-1, 0, 0};
             parent->localScale = {2, 2, 1};
             s.sprite("c", white, {0.25f, 0}, parent);
         },
         {{{-1.05f, 0}, kBackground}, {{-0.05f, 0.45f}, kWhite}, {{0.05f, 0}, kBackground}}},
        {"a sprite's rect counts rows from the bottom of its image",
         [&](Stage& s) {
             // The rect takes rows 0 to 10 from the bottom, which are the green ones; counted from
             // the top it would show yellow.
             s.sprite("r", Sprite::create(rows, {0, 0, 20, 10}, {0.5f, 0.5f}, 20), {0, 0});
         },
         {{{0, 0}, kGreen}, {{0, 0.2f}, kGreen}, {{0, 0.3f}, kBackground}}},
    });
}

TEST_F(PainterTest, TintMultipliesAndAlphaBlends) {
    check({
        {"colour times material colour",
         [&](Stage& s) {
             // Channel by channel: 1 * 0.5, 0.5 * 1 and 1 * 0 give half red, half green and no
             // blue.
             auto* r = coloured(s.sprite("t", white, {0, 0}), {1, 0.5f, 1});
             r->materialColor = {0.5f, 1, 0};
         },
         {{{0, 0}, {128, 128, 0, 255}}}},
        {"half alpha over the background",
         [&](Stage& s) {
             // The wanted blue of 32 is half of the background's, which these values put at about
             // (0, 0, 64).
             coloured(s.sprite("t", white, {0, 0}), {1, 0, 0, 0.5f});
         },
         {{{0, 0}, {128, 0, 32, 255}}}},
        {"half alpha over another sprite",
         [&](Stage& s) {
             coloured(s.sprite("under", white, {0, 0}), {0, 1, 0});
             coloured(s.sprite("over", white, {0, 0}), {1, 0, 0, 0.5f});
         },
         {{{0, 0}, {128, 127, 0, 255}}}},
        {"the image's own alpha times the colour's",
         [&](Stage& s) {
             // 128/255 times 0.5 is about a quarter, so white adds 64 to each channel and three
             // quarters of the background's blue adds 48, making 112.
             coloured(s.sprite("t", soft, {0, 0}), {1, 1, 1, 0.5f});
         },
         {{{0, 0}, {64, 64, 112, 255}}}},
    });
}

// Adds a UI rectangle given in pixels. Both anchors sit on the parent's lower left corner, so the
// offsets are plain corner positions and do not depend on the parent's size. Without a sprite the
// rectangle is filled with the colour. The object goes into World::current(), so the stage being
// built must own the current world.
GameObject* element(GameObject* parent, Rect pixels, Color c,
                    std::shared_ptr<const Sprite> sprite = nullptr) {
    GameObject* o = World::current().createObject("element", parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->offsetMin = {pixels.x, pixels.y};
    rt->offsetMax = {pixels.xMax(), pixels.yMax()};
    auto* image = o->addComponent<UIImage>();
    image->color = c;
    image->sprite = std::move(sprite);
    return o;
}

GameObject* canvas(Stage& s, int order = 0) {
    GameObject* c = s.world.createObject("canvas");
    c->addComponent<Canvas>()->sortingOrder = order;
    c->addComponent<RectTransform>();
    return c;
}

// Canvas pixels are screen pixels; the world's origin is at (200, 100).
TEST_F(PainterTest, CanvasDrawsOverTheWorldInTreeAndSortingOrder) {
    // Turns canvas pixels back into world units at 100 pixels per unit, so these cases can use the
    // same probes: px(160, 100) is (-0.4, 0).
    auto px = [](float x, float y) { return Vec2{(x - 200) / 100, (y - 100) / 100}; };
    check({
        {"a plain rectangle over a sprite on the top layer",
         [&](Stage& s) {
             coloured(s.sprite("s", white, {0, 0}), {1, 0, 0}, "ui", 1000);
             element(canvas(s), {150, 50, 50, 100}, {0, 1, 0});
         },
         {{px(160, 100), kGreen}, {px(220, 100), kRed}}},
        {"children after their parent, canvases by sorting order",
         [&](Stage& s) {
             // The canvas with the higher order is created first, so creation order alone would
             // hide its yellow square under the red one. (45, 45) lies past that square's edge at
             // 40 and short of the child's at 50, which leaves the red parent visible.
             GameObject* high = canvas(s, 5);
             GameObject* low = canvas(s, 1);
             element(high, {0, 0, 40, 40}, {1, 1, 0});
             GameObject* parent = element(low, {0, 0, 100, 100}, {1, 0, 0});
             element(parent, {50, 50, 50, 50}, {0, 0, 1});
         },
         {{px(10, 10), kYellow}, {px(45, 45), kRed}, {px(75, 75), kBlue}}},
        {"a sprite stretched to its rectangle and tinted",
         [&](Stage& s) {
             // The 20 x 10 image is stretched to 200 x 40 pixels, so its colours meet at x = 300
             // and nothing is drawn above y = 40.
             element(canvas(s), {200, 0, 200, 40}, {1, 1, 1}, halves);
         },
         {{px(250, 20), kRed}, {px(350, 20), kBlue}, {px(250, 60), kBackground}}},
        {"a translucent blocker dims what is under it; inactive elements are not drawn",
         [&](Stage& s) {
             GameObject* c = canvas(s);
             // Siblings are drawn in the order they are made: half-transparent black over full red
             // leaves 128. The green element would cover both if it were drawn.
             element(c, {0, 0, 400, 200}, {1, 0, 0});
             element(c, {0, 0, 400, 200}, {0, 0, 0, 0.5f});
             element(c, {0, 0, 400, 200}, {0, 1, 0})->setActive(false);
         },
         {{px(100, 100), {128, 0, 0, 255}}}},
    });
}

TEST_F(PainterTest, OverlaysDrawLastWithTheRenderer) {
    Stage s;
    element(canvas(s), {0, 0, 400, 200}, {1, 0, 0});
    SDL_Renderer* seen = nullptr;
    s.target.painter().overlays.push_back([&](SDL_Renderer* r) {
        seen = r;
        SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
        SDL_Rect box{0, 0, 10, 10};  // SDL's top left
        SDL_RenderFillRect(r, &box);
    });
    s.draw();
    EXPECT_EQ(seen, s.target.renderer());
    // Target pixels count from the bottom: row 195 of 200 is inside the box drawn at SDL's top.
    EXPECT_TRUE(near(s.target.pixel(5, 195), kBlue));
    EXPECT_TRUE(near(s.target.pixel(50, 100), kRed));
}

TEST_F(PainterTest, ScreenshotIsAPngOfTheScreenSize) {
    Stage s;
    // Unlike the stage's 400 x 200, so the size checks below show that the picture takes its size
    // from the world.
    s.world.screenWidth = 320;
    s.world.screenHeight = 180;
    coloured(s.sprite("s", white, {0, 0}), {1, 0, 0});
    std::string error;
    std::string file = dir.file("shot.png");
    ASSERT_TRUE(sdl::screenshot(s.world, file, error)) << error;
    SDL_Surface* png = IMG_Load(file.c_str());
    // Stops the test here on a failed load, because the lines below read through the pointer.
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 180);
    // The loaded PNG may have another pixel layout; RGBA32 puts the bytes in the order r, g, b, a
    // on either byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by the pitch, which may be larger than four bytes times the width.
        auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(near(pixel(160, 90), kRed));
    EXPECT_TRUE(near(pixel(5, 5), kBackground));
    EXPECT_EQ(pixel(5, 5).a, 255);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);

    // A folder that does not exist makes the write fail; the error text must then name the file.
    EXPECT_FALSE(sdl::screenshot(s.world, dir.file("no/such/folder/shot.png"), error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

}  // namespace

namespace {

// An idle screen is not drawn again: only a frame that would look different is.
TEST(PainterSkipTest, UnchangedFramesAreSkipped) {
    TempDir dir;
    auto img = Sprite::create(writePNG(dir, "w", 10, 10, [](int, int) { return kWhite; }),
                              {0, 0, 10, 10}, {0.5f, 0.5f}, 20);
    Stage stage;
    SpriteRenderer* s = stage.sprite("s", img, {0, 0});
    eng::sdl::Painter& p = stage.target.painter();
    // Returns whether a frame was drawn. The first call has no earlier frame to match.
    EXPECT_TRUE(p.draw(stage.world, false));
    EXPECT_FALSE(p.draw(stage.world, false));
    s->gameObject()->localPosition.x += 0.001f;  // far below a pixel
    EXPECT_FALSE(p.draw(stage.world, false));
    s->gameObject()->localPosition.x += 0.05f;  // 5 pixels
    EXPECT_TRUE(p.draw(stage.world, false));
    // The position stays as it was, so the changed alpha alone must cause this draw.
    s->color.a = 0.5f;
    EXPECT_TRUE(p.draw(stage.world, false));
    // Nothing has changed since the last draw; only the flag makes the result true.
    EXPECT_TRUE(p.draw(stage.world, true));  // a forced frame always draws
}

}  // namespace

namespace {

// The largest single allocation SDL makes while it is watched; SDL's own allocator
// does the work, so blocks from before and after are freed alike.
struct LargestSdlAllocation {
    // The hooks are plain function pointers without a user argument, so what they need has to be
    // static. For the same reason only one watch may live at a time: a second would save the first
    // one's hooks as the originals, and they would then call themselves without end.
    static inline size_t largest = 0;
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    LargestSdlAllocation() {
        largest = 0;
        // The originals must be stored before the hooks go in, because the hooks forward to them.
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        SDL_SetMemoryFunctions([](size_t n) { return note(n), malloc_(n); },
                               [](size_t k, size_t n) { return note(k * n), calloc_(k, n); },
                               [](void* p, size_t n) { return note(n), realloc_(p, n); }, free_);
    }
    ~LargestSdlAllocation() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    static void note(size_t n) { largest = std::max(largest, n); }
};

// A sprite drawn hundreds of screens large (a background on a screen of 64 x 16384) is
// cut to its part on the screen before SDL stretches it, which would take a buffer of
// its whole drawn size (100 MB here; the cut's is the screen and a stretched source
// pixel or two). What shows is what the whole copy shows.
TEST(PainterCutTest, ACopyFarLargerThanTheScreenCostsNoBufferOfItsSize) {
    TempDir dir;
    // The colour encodes the place: red and blue follow the column, green the row. With 20 columns
    // and 10 rows the values reach 228 and 225, so none wraps round.
    auto image = writePNG(dir, "ramp", 20, 10, [](int x, int y) {
        return SDL_Color{Uint8(x * 12), Uint8(y * 25), Uint8(255 - x * 12), 255};
    });
    Stage stage;
    GameObject* big =
        stage.sprite("big", Sprite::create(image, {0, 0, 20, 10}, {0.5f, 0.5f}, 20), {0.1f, 0})
            ->gameObject();
    // 1 x 0.5 units scaled by 100 and 50 is 100 x 25 units. The centre is at pixel (210, 100),
    // hence the left edge at 210 - 5000 and the top at 100 - 1250.
    big->localScale = {100, 50, 1};  // 10,000 x 2,500 pixels from (-4790, -1150)
    {
        // The inner block limits the watch to this one draw; leaving it restores SDL's functions
        // before the reference picture is made.
        LargestSdlAllocation watch;
        stage.draw();
        EXPECT_LT(watch.largest, size_t(8) << 20);
    }
    // The reference: SDL's software renderer copies the whole image, uncut, to the same
    // destination.
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, Stage::kWidth, Stage::kHeight, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(whole);
    SDL_Surface* png = IMG_Load(image->file.c_str());
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, png);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    const SDL_FRect dst{-4790, -1150, 10000, 2500};
    SDL_RenderCopyF(r, t, nullptr, &dst);
    // SDL queues render commands, so the copy must be carried out before the surface's pixels are
    // read.
    SDL_RenderFlush(r);
    // Differing samples are counted and checked once, so a bad picture gives one failure rather
    // than hundreds.
    int off = 0;
    for (int y = 0; y < Stage::kHeight; y += 7)
        for (int x = 0; x < Stage::kWidth; x += 7) {
            Uint32 v;
            std::memcpy(&v, static_cast<Uint8*>(whole->pixels) + y * whole->pitch + x * 4, 4);
            SDL_Color want{};
            SDL_GetRGBA(v, whole->format, &want.r, &want.g, &want.b, &want.a);
            // The surface's rows count from the top and the target's from the bottom, so y = 0 is
            // compared with row 199.
            off += !near(stage.target.pixel(x, Stage::kHeight - 1 - y), want, 4);
        }
    EXPECT_EQ(off, 0);
    // The texture goes before its renderer, and the surface after the renderer that draws into it.
    SDL_DestroyTexture(t);
    SDL_FreeSurface(png);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(whole);

    // Cut on both axes, and wholly off the screen.
    SDL_Rect src{0, 0, 20, 10};
    // A source pixel covers 500 x 250 here. Across, the screen shows source 10 to 10.8, so column
    // 10 stays and starts at -5000 + 10 * 500 = 0. Down, it shows 4.8 to 5.6, so rows 4 and 5
    // stay, starting at -1200 + 4 * 250 = -200. Whole source pixels are kept, so the cut may reach
    // past the screen but its scale is unchanged.
    SDL_FRect cut{-5000, -1200, 10000, 2500};
    ASSERT_TRUE(sdl::cutToScreen(src, cut, 400, 200));
    EXPECT_EQ(src.x, 10);
    EXPECT_EQ(src.w, 1);
    EXPECT_FLOAT_EQ(cut.x, 0);
    EXPECT_FLOAT_EQ(cut.w, 500);
    EXPECT_EQ(src.y, 4);
    EXPECT_EQ(src.h, 2);
    EXPECT_FLOAT_EQ(cut.y, -200);
    EXPECT_FLOAT_EQ(cut.h, 500);
    SDL_Rect none{0, 0, 20, 10};
    // Starts right of the 400 pixel wide screen; missing it on one axis is enough, though the rows
    // overlap.
    SDL_FRect away{500, 0, 10000, 2500};
    EXPECT_FALSE(sdl::cutToScreen(none, away, 400, 200));
}

// A sprite shown at half its image's size draws the prepared half-size copy, also when
// its scale is a rounding error above one; the full image is then never loaded.
TEST(PainterHalfTest, HalfSizeCopyServesAScaleAHairAboveOne) {
    TempDir dir;
    auto img = Sprite::create(writePNG(dir, "w", 10, 10, [](int, int) { return kWhite; }),
                              {0, 0, 10, 10}, {0.5f, 0.5f}, 200);  // 5 px on screen
    Stage stage;
    SpriteRenderer* s = stage.sprite("s", img, {0, 0});
    // As a float this is the next value above 1, so the drawn size comes out a hair over half the
    // image's.
    s->gameObject()->localScale = {1.0000001f, 1.0000001f, 1};
    stage.draw();
    EXPECT_EQ(stage.target.painter().images().size(), 0u);
    // Shows that the sprite really was drawn, so the zero above does not come from an empty frame.
    EXPECT_TRUE(near(stage.at({0, 0}), kWhite));
}

}  // namespace

namespace {

// Textures are kept per image record; a record that has gone and a new one made at its
// address draws its own file, at full size and at half.
TEST(PainterImageTest, ANewImageRecordAtAnOldOnesAddressDrawsItsOwnFile) {
    TempDir dir;
    Stage stage;
    SpriteRenderer* full = stage.sprite("full", nullptr, {-0.5f, 0});
    SpriteRenderer* half = stage.sprite("half", nullptr, {0.5f, 0});
    // A different colour in each round, so a texture left over from an earlier record shows up as
    // the wrong colour.
    const SDL_Color colours[] = {kRed, kGreen, kBlue, kYellow};
    const ImageInfo* first = nullptr;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        SDL_Color c = colours[round];
        auto written =
            writePNG(dir, "img" + std::to_string(round), 20, 20, [c](int, int) { return c; });
        // Each record in the same storage, which the last one left when it went.
        alignas(ImageInfo) static unsigned char slot[sizeof(ImageInfo)];
        // Placement new builds the copy in the static slot, so the deleter may only run the
        // destructor; freeing that storage would be an error.
        std::shared_ptr<const ImageInfo> info(new (slot) ImageInfo(*written),
                                              [](const ImageInfo* gone) { gone->~ImageInfo(); });
        if (!first) first = info.get();
        // Guards the premise of the test: without the same address in each round, the probes would
        // prove nothing.
        ASSERT_EQ(info.get(), first);
        full->sprite = Sprite::create(info, {0, 0, 20, 20}, {0.5f, 0.5f}, 50);   // 40 px
        half->sprite = Sprite::create(info, {0, 0, 20, 20}, {0.5f, 0.5f}, 200);  // 10 px
        info.reset();  // the sprites hold the only record
        stage.draw();
        EXPECT_TRUE(near(stage.at({-0.5f, 0}), c));
        EXPECT_TRUE(near(stage.at({0.5f, 0}), c));
        // Both references must go before the next round, which builds a new record in the same
        // storage.
        full->sprite.reset();
        half->sprite.reset();  // the record goes
    }
}

}  // namespace
