// An image all of one colour is drawn by the software renderer as a fill (no stretched
// copy of the whole drawn size): the cache must know such images at either size, and
// the fill must put exactly the pixels of the copy wherever the painter makes one.
#include <SDL_image.h>

#include <cstring>

#include "engine/sdl/ImageCache.h"
#include "engine/sdl/Painter.h"
#include "tests/sdl/SdlTestSupport.h"

using namespace eng;
using namespace eng::sdl;
using namespace sdltest;

namespace {

// Gives neighbouring pixels different values, so a blend error or a shifted edge shows. Sums wrap
// at 256: at (40, 3) red is 40 * 7 + 3 = 283, stored as 27. The surface must have 4 bytes a pixel.
void pattern(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 v = SDL_MapRGBA(s->format, Uint8(x * 7 + y), Uint8(y * 13), Uint8((x ^ y) * 5),
                                   Uint8((x * 3 + y * 11) & 255));
            // Rows are found by the pitch, which may be larger than the width times 4.
            std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
        }
}

// Targets of both kinds the game draws into: the offscreen surface and a window's.
TEST(UniformFill, AOneColourCopyAndItsFillPutTheSamePixels) {
    const SDL_Color texels[] = {
        {255, 255, 255, 255}, {200, 100, 50, 255}, {200, 100, 50, 128}, {10, 20, 30, 0}};
    // The fourth value is not used: the alpha of the modulation comes from `alphas`.
    const SDL_Color mods[] = {{8, 20, 41, 0}, {255, 255, 255, 0}, {255, 0, 128, 0}};
    const int alphas[] = {0, 1, 25, 158, 254, 255};
    // Past the target on every side (an overlay's dimming), inside it at fractions, a
    // pixel wide, and across one edge.
    const SDL_FRect rects[] = {{-12.8f, -7.2f, 120.6f, 80.4f},
                               {10.5f, 3.7f, 40.3f, 20.9f},
                               {5.9f, 5.1f, 1.2f, 1.0f},
                               {-3.5f, 50.5f, 16, 16}};
    // Counts the comparisons, so the test cannot pass without making one. Each texel has 35
    // substituted cases out of 36, so 4 texels, 4 rects and 2 formats give 1120.
    int fills = 0;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SDL_Surface* copied = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, format);
        SDL_Surface* filled = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, format);
        // Each way of drawing has its own renderer and surface, so neither one's blend mode or
        // colour can leak into the other.
        SDL_Renderer* rc = SDL_CreateSoftwareRenderer(copied);
        SDL_Renderer* rf = SDL_CreateSoftwareRenderer(filled);
        ASSERT_TRUE(rc && rf) << SDL_GetError();
        for (SDL_Color texel : texels) {
            SDL_Surface* one =
                SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(one, nullptr,
                         SDL_MapRGBA(one->format, texel.r, texel.g, texel.b, texel.a));
            SDL_Texture* t = SDL_CreateTextureFromSurface(rc, one);
            // Linear scaling mixes neighbouring texels. As all are equal the result must still be
            // one colour, which is what allows a fill.
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            for (SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE})
                for (SDL_Color m : mods)
                    for (int a : alphas) {
                        const Uint8 mod[4] = {m.r, m.g, m.b, Uint8(a)};
                        Uint8 fill[4];
                        // Only 255 in all four channels leaves the texel as it is. Such a copy,
                        // when blended, is the one case in which uniformAsFill must decline.
                        bool modulated = m.r != 255 || m.g != 255 || m.b != 255 || a != 255;
                        bool substituted = uniformAsFill(texel, mod, blend, fill);
                        // Every modulated copy (the dimming) and every unblended one.
                        EXPECT_EQ(substituted, modulated || blend == SDL_BLENDMODE_NONE);
                        if (!substituted) continue;
                        for (const SDL_FRect& r : rects) {
                            // Both targets are painted afresh for each rect: blending depends on
                            // what lies below, and an earlier draw would carry over into the next
                            // comparison.
                            pattern(copied);
                            pattern(filled);
                            SDL_SetTextureColorMod(t, mod[0], mod[1], mod[2]);
                            SDL_SetTextureAlphaMod(t, mod[3]);
                            SDL_SetTextureBlendMode(t, blend);
                            SDL_RenderCopyF(rc, t, nullptr, &r);
                            // SDL may queue draw commands. Without the flush the comparison could
                            // read pixels that are not drawn yet.
                            SDL_RenderFlush(rc);
                            SDL_SetRenderDrawBlendMode(rf, blend);
                            // `fill` already has the texel and the modulation combined, so the
                            // fill side sets no modulation of its own.
                            SDL_SetRenderDrawColor(rf, fill[0], fill[1], fill[2], fill[3]);
                            SDL_RenderFillRectF(rf, &r);
                            SDL_RenderFlush(rf);
                            ++fills;
                            // The whole surfaces are compared, not just the rect, so a fill that
                            // covers one row or column too many fails as well.
                            ASSERT_EQ(0, std::memcmp(copied->pixels, filled->pixels,
                                                     size_t(copied->pitch) * size_t(copied->h)))
                                << SDL_GetPixelFormatName(format) << " texel " << int(texel.r)
                                << "," << int(texel.g) << "," << int(texel.b) << "," << int(texel.a)
                                << " mod " << int(mod[0]) << "," << int(mod[1]) << ","
                                << int(mod[2]) << "," << int(mod[3]) << " blend " << int(blend)
                                << " at " << r.x << "," << r.y;
                        }
                    }
            // The texture belongs to `rc` and has to go before it. The renderers in turn go before
            // the surfaces they draw into.
            SDL_DestroyTexture(t);
            SDL_FreeSurface(one);
        }
        SDL_DestroyRenderer(rc);
        SDL_DestroyRenderer(rf);
        SDL_FreeSurface(copied);
        SDL_FreeSurface(filled);
    }
    EXPECT_GT(fills, 0);
}

TEST(UniformFill, TheCacheKnowsOneColourImagesAtEitherSize) {
    TempDir dir;
    Offscreen target(64, 64);
    ASSERT_TRUE(target.ok()) << target.error();
    const SDL_Color tint{40, 90, 200, 120};
    // The tint has odd sides and partial alpha: halving 5 by 3 does not come out even, yet the
    // colour must stay exact.
    struct Case {
        const char* name;
        int w, h;
        bool oneOff;  // a single pixel nearly white: the half-size copy averages it away
        SDL_Color colour;
    } cases[] = {
        {"white", 16, 16, false, {255, 255, 255, 255}},
        {"tint", 5, 3, false, tint},
        {"speck", 16, 16, true, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The speck differs by one step of alpha in the very last pixel, so a scan that ends early
        // would take the image for uniform. In a 2 by 2 average it becomes (3 * 255 + 254) / 4 =
        // 254.75, expected to end as 255.
        auto info = writePNG(dir, c.name, c.w, c.h, [&](int x, int y) {
            return c.oneOff && x == 15 && y == 15 ? SDL_Color{255, 255, 255, 254} : c.colour;
        });
        ImageCache cache(target.renderer());
        for (SDL_Texture* t : {cache.get(info->file), cache.half(info->file)}) {
            ASSERT_NE(t, nullptr);
            const SDL_Color* u = cache.uniform(t);
            // Relies on the cache giving the same texture again for the same file. Only the
            // full-size speck must be reported as not uniform, by null.
            if (c.oneOff && t == cache.get(info->file)) {
                EXPECT_EQ(u, nullptr);
                continue;
            }
            ASSERT_NE(u, nullptr);
            // The colour must come back as it was written, not multiplied by its alpha: the tint
            // stays 40, 90, 200 with alpha 120.
            EXPECT_TRUE(u->r == c.colour.r && u->g == c.colour.g && u->b == c.colour.b &&
                        u->a == c.colour.a);
        }
    }
}

}  // namespace
