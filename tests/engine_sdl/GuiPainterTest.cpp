// Drawing the immediate-mode GUI: button backgrounds and their pressed shade, centred
// button text, clip rectangles that nest and leave the renderer as it was, images from
// files and from PNG bytes (never an old buffer's texture), and labels at their top left.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <optional>

#include "engine/TextMesh.h"
#include "engine/gui/Gui.h"
#include "engine/sdl/GuiPainter.h"
#include "tests/engine_sdl/SdlTestSupport.h"

using namespace eng;
using namespace sdltest;

namespace {

// Probes here are SDL's pixels: top-left origin, y down, as the GUI's rectangles.
struct Probe {
    // The pixel to sample, and the colour it must have there.
    int x, y;
    SDL_Color want;
};

// Reads a pixel by GUI coordinates. The target's own rows are counted from the bottom, so y is
// flipped: in a target 200 high, y 0 reads row 199 and y 199 reads row 0.
SDL_Color topLeft(const sdl::Offscreen& t, int x, int y) {
    return t.pixel(x, t.height() - 1 - y);
}

// Checks with EXPECT rather than ASSERT, so one run reports each probe that misses, with its
// coordinates in the trace.
void expectProbes(const sdl::Offscreen& t, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << "at " << p.x << "," << p.y);
        EXPECT_TRUE(near(topLeft(t, p.x, p.y), p.want));
    }
}

// Cheaper than near() for scanning the whole screen.
bool alike(SDL_Color a, SDL_Color b, int tolerance) {
    // The Uint8 channels are promoted to int before the subtraction, so a negative difference is
    // not wrapped. Alpha is not compared.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Scales the colour channels by shade / 255, rounding down, and keeps alpha. A channel of 200 at
// shade 128 gives 25600 / 255 = 100.
SDL_Color shaded(SDL_Color c, Uint8 shade) {
    auto dim = [&](Uint8 v) { return Uint8(unsigned(v) * shade / 255); };
    return {dim(c.r), dim(c.g), dim(c.b), c.a};
}

// Binary mode keeps the PNG's bytes untouched by newline translation. A file that cannot be opened
// gives an empty string.
std::string bytesOf(const ImageInfo& info) {
    std::ifstream in(info.file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

gui::Command image(Rect r, gui::Texture t) {
    gui::Command c;
    c.kind = gui::CommandKind::Image;
    c.rect = r;
    c.texture = std::move(t);
    return c;
}
gui::Command pushClip(Rect r) {
    gui::Command c;
    c.kind = gui::CommandKind::PushClip;
    c.rect = r;
    return c;
}
gui::Command popClip() {
    gui::Command c;
    c.kind = gui::CommandKind::PopClip;
    return c;
}
// With the default empty text only the background is there to probe. An empty texture stands for a
// button without a background image.
gui::Command button(Rect r, gui::Texture background, bool pressed, std::string text = "") {
    gui::Command c;
    c.kind = gui::CommandKind::Button;
    c.rect = r;
    c.style.background = std::move(background);
    c.style.fontSize = 32;
    c.pressed = pressed;
    c.text = std::move(text);
    return c;
}

// The smallest box around the pixels that pass, x / y as min and width / height as max.
struct Ink {
    int count = 0;
    // Starts inside out, so the first pixel that passes replaces all four values. If none passes
    // it stays inside out, and callers must not read it as a real box.
    Rect box{1e9f, 1e9f, -1e9f, -1e9f};
};
Ink inkWhere(const sdl::Offscreen& t, const std::function<bool(SDL_Color)>& is) {
    Ink ink;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (is(topLeft(t, x, y))) {
                ++ink.count;
                ink.box.x = std::min(ink.box.x, float(x));
                ink.box.y = std::min(ink.box.y, float(y));
                // One past the pixel, so the far edges are exclusive: a lone pixel at x 10 gives x
                // 10 and width 11.
                ink.box.width = std::max(ink.box.width, float(x + 1));
                ink.box.height = std::max(ink.box.height, float(y + 1));
            }
    return ink;
}

class GuiPainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so a missing font shows up as
        // this message and not as odd pixels.
        ASSERT_TRUE(sdl::FontLibrary::shared().available()) << "install fonts-wqy-microhei";
        // The inner lambda copies the colour, since it outlives the call whose parameter it came
        // from.
        auto solid = [](SDL_Color c) { return [c](int, int) { return c; }; };
        red = writePNG(dir, "red", 8, 8, solid(kRed));
        yellow = writePNG(dir, "yellow", 8, 8, solid(kYellow));
        // Each corner has its own colour, so an image drawn flipped, mirrored or turned cannot
        // pass for the right one.
        quarters = writePNG(dir, "quarters", 20, 20, [](int x, int y) {
            return y < 10 ? (x < 10 ? kRed : kBlue) : (x < 10 ? kYellow : kGreen);
        });
    }

    static gui::Texture packaged(std::shared_ptr<const ImageInfo> info) {
        gui::Texture t;
        t.width = info->width;
        t.height = info->height;
        // Moved last, because the two lines above still read through the pointer.
        t.packaged = std::move(info);
        return t;
    }
    // EXPECT is used because ASSERT cannot return from a function with a result. On failure the
    // test goes on with an empty texture, already marked as failed.
    static gui::Texture png(const ImageInfo& info) {
        auto t = gui::Texture::fromBytes(bytesOf(info));
        EXPECT_TRUE(t) << info.file;
        return t ? *t : gui::Texture{};
    }

    // The stage's frame with the commands drawn over it.
    static void draw(Stage& s, const std::vector<gui::Command>& commands) {
        sdl::GuiPainter painter(s.target.painter());
        s.target.painter().overlays.push_back([&](SDL_Renderer*) { painter.draw(commands); });
        s.draw();
        // The overlay refers to the local painter and the caller's commands, so it must be gone
        // before this returns.
        s.target.painter().overlays.clear();
    }

    TempDir dir;
    std::shared_ptr<const ImageInfo> red, yellow, quarters;
};

TEST_F(GuiPainterTest, AButtonBackgroundFillsItsRectAndIsDarkerWhilePressed) {
    struct Case {
        const char* what;
        gui::Texture background;
        SDL_Color colour;
    };
    const Rect rect{100, 50, 200, 100};
    for (const Case& c : {Case{"no background: the plain fill", {}, sdl::GuiPainter::kButtonFill},
                          Case{"a packaged background", packaged(yellow), kYellow},
                          Case{"a background from PNG bytes", png(*yellow), kYellow}})
        for (bool pressed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.what << (pressed ? ", pressed" : ""));
            // A new stage for each case, so no pixels of the previous case can satisfy the probes.
            Stage s;
            draw(s, {button(rect, c.background, pressed)});
            SDL_Color want = pressed ? shaded(c.colour, sdl::GuiPainter::kPressedShade) : c.colour;
            // The rect spans x 100 to 300 and y 50 to 150. Three probes lie inside, two of them
            // near opposite corners, and four lie 5 pixels beyond each edge.
            expectProbes(s.target, {{110, 60, want},
                                    {200, 100, want},
                                    {290, 140, want},
                                    {95, 100, kBackground},
                                    {305, 100, kBackground},
                                    {200, 45, kBackground},
                                    {200, 155, kBackground}});
        }
}

TEST_F(GuiPainterTest, ButtonTextIsCentredInItsRect) {
    Stage s;
    draw(s, {button({100, 50, 200, 100}, {}, false, "OK")});
    // Only pixels with all three channels above 200 count as text, so the glyphs must be drawn
    // near white to be found.
    Ink text = inkWhere(s.target, [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    // Must come before the centre is worked out: with no ink the starting values of the box would
    // average to 0.
    ASSERT_GT(text.count, 20);
    // Width and height hold the far edges here, so the mean is the middle: edges at 180 and 220
    // give 200.
    float cx = (text.box.x + text.box.width) / 2, cy = (text.box.y + text.box.height) / 2;
    EXPECT_NEAR(cx, 200, 3);
    EXPECT_NEAR(cy, 100, 8);  // capitals sit a little above the middle of their line
}

TEST_F(GuiPainterTest, ClipRectsCutImagesAndNest) {
    struct Case {
        const char* what;
        std::vector<gui::Command> commands;
        std::vector<Probe> probes;
    };
    // Covers all the probed points, so where this image is missing, a clip has cut it.
    const Rect screen{0, 0, 400, 200};
    // In the nested case, x 0 to 200 meets 150 to 350 in 150 to 200, so only the probe at 175 is
    // red. In the pop case, red at 100 shows that the 50 x 50 clip is gone, and red at 350 that
    // the last pop ends all clipping. Clips that do not meet must hide everything, not count as no
    // clip.
    std::vector<Case> cases = {
        {"one clip",
         {pushClip({100, 50, 100, 50}), image(screen, packaged(red)), popClip()},
         {{150, 75, kRed},
          {95, 75, kBackground},
          {205, 75, kBackground},
          {150, 45, kBackground},
          {150, 105, kBackground}}},
        {"a nested clip is cut by the one below",
         {pushClip({0, 0, 200, 200}), pushClip({150, 0, 200, 200}), image(screen, packaged(red))},
         {{175, 100, kRed}, {100, 100, kBackground}, {250, 100, kBackground}}},
        {"a pop brings the clip below back",
         {pushClip({0, 0, 200, 200}), pushClip({0, 0, 50, 50}), popClip(),
          image(screen, packaged(red)), popClip(), image({300, 0, 100, 50}, packaged(red))},
         {{100, 100, kRed}, {250, 100, kBackground}, {350, 25, kRed}}},
        {"clips that do not meet show nothing",
         {pushClip({0, 0, 100, 100}), pushClip({200, 0, 100, 100}), image(screen, packaged(red)),
          popClip(), popClip()},
         {{50, 50, kBackground}, {250, 50, kBackground}}},
        {"a pop with nothing pushed is ignored",
         {popClip(), image({0, 0, 50, 50}, packaged(red))},
         {{25, 25, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        draw(s, c.commands);
        expectProbes(s.target, c.probes);
    }
}

TEST_F(GuiPainterTest, TheRenderersClipIsAsItWasAfterwards) {
    struct Case {
        const char* what;
        // Empty means clipping is switched off, which is a different state from any rectangle.
        std::optional<SDL_Rect> before;
        std::vector<Probe> probes;
    };
    // The outer clip ends at x 300 and the pushed one starts at 250, so together they leave 250 to
    // 300: 275 is red and 350 is background. Without the outer clip both are red.
    for (const Case& c :
         {Case{"no clip before", std::nullopt, {{275, 100, kRed}, {350, 100, kRed}}},
          Case{"a clip before also cuts the GUI's clips",
               SDL_Rect{0, 0, 300, 200},
               {{275, 100, kRed}, {350, 100, kBackground}}}}) {
        SCOPED_TRACE(c.what);
        Stage s;
        sdl::GuiPainter painter(s.target.painter());
        // Left pushed at the end: the outer clip still comes back.
        std::vector<gui::Command> commands = {pushClip({250, 0, 150, 200}),
                                              image({0, 0, 400, 200}, packaged(red))};
        // These starting values fail the checks if the overlay never runs: true is wrong for the
        // case without a clip, and the empty rectangle is wrong for the other.
        bool enabledAfter = true;
        SDL_Rect after{};
        s.target.painter().overlays.push_back([&](SDL_Renderer* r) {
            // A null rectangle switches clipping off in SDL. The clip is set inside the overlay so
            // that it is in force just as the painter starts.
            SDL_RenderSetClipRect(r, c.before ? &*c.before : nullptr);
            painter.draw(commands);
            enabledAfter = SDL_RenderIsClipEnabled(r);
            SDL_RenderGetClipRect(r, &after);
            // Drops the test's own clip once the state has been read, so it does not outlast the
            // overlay.
            SDL_RenderSetClipRect(r, nullptr);
        });
        s.draw();
        expectProbes(s.target, c.probes);
        EXPECT_EQ(enabledAfter, c.before.has_value());
        if (c.before) {
            EXPECT_TRUE(SDL_RectEquals(&after, &*c.before));
        }
    }
}

TEST_F(GuiPainterTest, ImagesFillTheirRectTheRightWayUp) {
    struct Case {
        const char* what;
        gui::Texture texture;
    };
    for (const Case& c :
         {Case{"a packaged image", packaged(quarters)}, Case{"PNG bytes", png(*quarters)}}) {
        SCOPED_TRACE(c.what);
        Stage s;
        draw(s, {image({120, 40, 80, 60}, c.texture)});
        // The 20 x 20 image is stretched over x 120 to 200 and y 40 to 100, so its colours meet at
        // x 160 and y 70. The first four probes are the middles of the quarters.
        expectProbes(s.target, {{140, 55, kRed},
                                {180, 55, kBlue},
                                {140, 85, kYellow},
                                {180, 85, kGreen},
                                {115, 70, kBackground},
                                {205, 70, kBackground},
                                {160, 35, kBackground},
                                {160, 105, kBackground}});
    }
}

// Bytes at one fixed address, as the next buffer may get a freed one's.
alignas(std::string) unsigned char slot[sizeof(std::string)];
// Only one such texture may be alive at a time: a second call would build its string over the
// first.
gui::Texture inTheSlot(std::string bytes) {
    gui::Texture t;
    t.bytes = {new (slot) std::string(std::move(bytes)), [](const std::string* p) {
                   using std::string;
                   // The memory is the static slot, so the string is destroyed but never deleted.
                   p->~string();
               }};
    return t;
}

TEST_F(GuiPainterTest, NewBytesAtAFreedBuffersAddressAreDrawnAsThemselves) {
    auto blue = writePNG(dir, "blue", 8, 8, [](int, int) { return kBlue; });
    Stage s;
    // One painter serves both frames, since only then could a texture kept from the first turn up
    // in the second.
    sdl::GuiPainter painter(s.target.painter());
    std::vector<gui::Command> commands = {image({0, 0, 400, 200}, inTheSlot(bytesOf(*red)))};
    // Holds the commands by reference, so the second frame draws whatever the list contains by
    // then.
    s.target.painter().overlays.push_back([&](SDL_Renderer*) { painter.draw(commands); });
    s.draw();
    expectProbes(s.target, {{200, 100, kRed}});
    commands.clear();  // the red bytes are freed before the blue ones take their place
    commands.push_back(image({0, 0, 400, 200}, inTheSlot(bytesOf(*blue))));
    s.draw();
    expectProbes(s.target, {{200, 100, kBlue}});
    s.target.painter().overlays.clear();
}

TEST_F(GuiPainterTest, ALabelStartsAtTheTopLeftOfItsRectWithALinePerBreak) {
    const Rect rect{40, 30, 320, 140};
    // The kind is left at its default, which this test relies on being a label.
    gui::Command label;
    label.rect = rect;
    label.text = "Level 3\n关卡";
    label.style.alignment = TextAnchor::UpperLeft;
    label.style.fontSize = 32;
    Stage s;
    draw(s, {label});
    Ink ink = inkWhere(s.target, [](SDL_Color c) { return !alike(c, kBackground, 8); });
    float pitch = float(sdl::FontLibrary::shared().lineSkip(32));
    EXPECT_GE(ink.box.x, rect.x);
    // Also fails when nothing was drawn, as the box then still starts at 1e9.
    EXPECT_LE(ink.box.x, rect.x + 4);
    EXPECT_GE(ink.box.y, rect.y);
    EXPECT_LE(ink.box.y, rect.y + pitch / 2);
    // The box's height is its bottom edge. With a pitch of 40, the ink must begin between y 30 and
    // 50 and end after 70 but by 110.
    EXPECT_GT(ink.box.height, rect.y + pitch);  // the second line
    EXPECT_LE(ink.box.height, rect.y + 2 * pitch);
}

TEST_F(GuiPainterTest, LabelsRecordedThroughTheGuiDrawInsideTheirRects) {
    Stage s;
    gui::Gui& g = gui::Gui::of(s.world);
    g.labelColor = {1, 1, 0, 1};
    g.defaultFontSize = 24;
    g.beginArea({40, 30, 320, 150});
    g.label("Pairlink");
    g.label("关卡 3\nTime");
    g.endArea();
    s.target.painter().overlays.push_back(sdl::guiOverlay(s.target.painter()));
    s.draw();

    auto isInk = [](SDL_Color c) { return !alike(c, kBackground, 8); };
    Ink all = inkWhere(s.target, isInk);
    // One command for each label and none for the area. Fatal, because the next line indexes both.
    ASSERT_EQ(g.commands().size(), 2u);
    Rect first = g.commands()[0].rect, second = g.commands()[1].rect;
    ASSERT_GT(all.count, 100);
    // All ink is within the labels, and starts at their left edge.
    EXPECT_GE(all.box.x, first.x - 1);
    EXPECT_LE(all.box.x, first.x + 4);
    EXPECT_GE(all.box.y, first.y - 1);
    EXPECT_LE(all.box.width, std::max(first.xMax(), second.xMax()) + 1);
    EXPECT_LE(all.box.height, second.yMax() + 1);
    // The second label has two lines, so its rect is split in half. Each strip needs ink of its
    // own, as the overall box would not reveal an empty line in the middle.
    for (const Rect& line :
         {first, Rect{second.x, second.y, second.width, second.height / 2},
          Rect{second.x, second.y + second.height / 2, second.width, second.height / 2}}) {
        SCOPED_TRACE(::testing::Message() << "line at y " << line.y);
        int count = 0;
        for (int y = int(line.y); y < int(line.yMax()); ++y)
            for (int x = int(line.x); x < int(line.xMax()); ++x)
                if (isInk(topLeft(s.target, x, y))) ++count;
        EXPECT_GT(count, 20);
    }
    // One pixel close to the label colour is enough, since the edges of glyphs blend with the
    // background.
    EXPECT_GT(inkWhere(s.target, [](SDL_Color c) { return alike(c, kYellow, 10); }).count, 0);
}

}  // namespace
