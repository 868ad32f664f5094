/*
 * A small software renderer. Shapes are functions giving the signed distance in pixels from a
 * point to an outline, negative inside; paints are functions giving a colour at a point. Shapes
 * are built and combined first, then fill or shadow samples them at pixel centres and composites
 * into an Image. Image pixels hold premultiplied colour while Color values are straight, so the
 * compositing helpers multiply by alpha on the way in and savePng divides it out again. Resizing,
 * cropping and blitting work on the premultiplied pixels directly.
 */
#include "raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ag {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float len(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Needs at least one stop, sorted by t; positions outside the range take the end colours. Two
// stops at the same t make a hard edge: that t still shows the first one's colour, and anything
// beyond blends on from the second.
Color sampleStops(const std::vector<Stop>& stops, float t) {
    if (t <= stops.front().t) return stops.front().c;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].t) {
            float span = stops[i].t - stops[i - 1].t;
            float k = span > 0 ? (t - stops[i - 1].t) / span : 1.0f;
            return mix(stops[i - 1].c, stops[i].c, k);
        }
    }
    return stops.back().c;
}

std::vector<float> gaussianKernel(float sigma) {
    // Three sigmas each way hold nearly all of the bell: sigma 2 gives r = 6 and 13 weights. At
    // least one neighbour is kept on each side for tiny sigmas.
    int r = std::max(1, int(std::ceil(sigma * 3)));
    std::vector<float> k(2 * r + 1);
    float sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += k[i + r] = std::exp(-(i * i) / (2 * sigma * sigma));
    // Weights add up to 1, so blurring leaves flat areas at their level.
    for (float& v : k)
        v /= sum;
    return k;
}

// Separable blur of a single channel, zero outside.
void blurChannel(std::vector<float>& ch, int w, int h, float sigma) {
    if (sigma <= 0) return;
    auto k = gaussianKernel(sigma);
    int r = int(k.size() / 2);
    // The row pass writes to tmp and the column pass reads from it; working in place would feed
    // already blurred values back into the sums.
    std::vector<float> tmp(ch.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            for (int i = -r; i <= r; ++i) {
                int xx = x + i;
                // Samples off the edge count as zero and the weights aren't rescaled, so a mask
                // touching the border fades there.
                if (xx >= 0 && xx < w) s += ch[size_t(y) * w + xx] * k[i + r];
            }
            tmp[size_t(y) * w + x] = s;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            for (int i = -r; i <= r; ++i) {
                int yy = y + i;
                if (yy >= 0 && yy < h) s += tmp[size_t(yy) * w + x] * k[i + r];
            }
            ch[size_t(y) * w + x] = s;
        }
}

// c is straight and d premultiplied, hence c.r * a but plain d.r. White at cover 0.5 over opaque
// black gives 0.5 in each colour channel and alpha 0.5 + 1 * 0.5 = 1.
void over(Px& d, Color c, float cover) {
    float a = clamp01(c.a * cover);
    if (a <= 0) return;
    d.r = c.r * a + d.r * (1 - a);
    d.g = c.g * a + d.g * (1 - a);
    d.b = c.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
}

// Draws the alpha mask tinted with c under the existing pixels.
void under(Image& img, const std::vector<float>& mask, Color c) {
    for (size_t i = 0; i < img.px.size(); ++i) {
        float a = clamp01(mask[i] * c.a);
        Px& d = img.px[i];
        // Only the part the existing pixel leaves open gets colour: opaque pixels stay as they
        // are, and one with alpha 0.75 takes a quarter of the tint.
        float keep = 1 - d.a;
        d.r += c.r * a * keep;
        d.g += c.g * a * keep;
        d.b += c.b * a * keep;
        d.a += a * keep;
    }
}

float lanczos(float x) {
    x = std::fabs(x);
    // The limit at zero is 1; the formula itself would divide zero by zero.
    if (x < 1e-6f) return 1;
    if (x >= 3) return 0;
    float px = kPi * x;
    return 3 * std::sin(px) * std::sin(px / 3) / (px * px);
}

// The source samples that make up one output pixel: w[k] belongs to source index first + k, which
// may lie outside the source.
struct Tap {
    int first;
    std::vector<float> w;
};

std::vector<Tap> resampleTaps(int srcN, int dstN) {
    float scale = float(srcN) / dstN;
    // When shrinking, the filter widens with the ratio so that it averages all the source pixels
    // it covers and avoids aliasing. When enlarging it stays three source pixels each way.
    float support = 3 * std::max(1.0f, scale);
    float stretch = std::max(1.0f, scale);
    std::vector<Tap> taps(dstN);
    for (int i = 0; i < dstN; ++i) {
        // Maps the centre of output pixel i into source coordinates. From 200 to 100 pixels, scale
        // is 2 and support 6, so pixel 0 has c = 0.5 and its taps run from -6 to 7.
        float c = (i + 0.5f) * scale - 0.5f;
        int lo = int(std::floor(c - support)), hi = int(std::ceil(c + support));
        Tap& t = taps[i];
        t.first = lo;
        float sum = 0;
        for (int j = lo; j <= hi; ++j) {
            // Outside samples get weight 0 but keep their slot, so that first + k still names the
            // right source pixel.
            float wv = (j < 0 || j >= srcN) ? 0 : lanczos((j - c) / stretch);
            t.w.push_back(wv);
            sum += wv;
        }
        // Dividing by the sum of the weights inside the source keeps borders from darkening.
        for (float& wv : t.w)
            wv /= sum;
    }
    return taps;
}

// Scrambles the bits so that neighbouring pixel indices give unrelated values. It has no state, so
// the same index yields the same noise on every run.
uint32_t hashInt(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352d;
    x ^= x >> 15;
    x *= 0x846ca68b;
    x ^= x >> 16;
    return x;
}

}  // namespace

Color hex(uint32_t rgb, float alpha) {
    // 0xFF8000 becomes red 1, green 128 / 255 = 0.502, blue 0. Alpha comes separately and is not
    // part of rgb.
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}
// Blends straight channels, alpha included; t is not clamped here.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
Color withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}
Color darker(Color c, float k) {
    return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a};
}
Color lighter(Color c, float k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

Sdf circle(float cx, float cy, float r) {
    return [=](float x, float y) { return len(x - cx, y - cy) - r; };
}

// An estimate that is exact on the outline and good near it, which is where antialiasing needs it.
// With rx = ry = 10 and a point 20 from the centre, k0 = 2 and g = 0.2, giving 1 * 2 / 0.2 = 10.
Sdf ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        float nx = (x - cx) / rx, ny = (y - cy) / ry;
        float k0 = len(nx, ny);
        // First-order distance: value over gradient length.
        float gx = nx / rx, gy = ny / ry;
        float g = len(gx, gy);
        // The gradient vanishes at the centre, so the depth there is given directly as the smaller
        // radius.
        if (g < 1e-6f) return -std::min(rx, ry);
        return (k0 - 1) * k0 / g;
    };
}

Sdf roundRect(float cx, float cy, float hw, float hh, float r) {
    // A radius larger than a half side would turn the inner box inside out; capping it gives a
    // pill or circle instead.
    r = std::min({r, hw, hh});
    return [=](float x, float y) {
        float qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
        // The first term measures outside the inner box, corners included; the second is negative
        // inside it. Taking off r then rounds the corners.
        return len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

Sdf capsule(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        float px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
        float ee = ex * ex + ey * ey;
        // Position of the nearest point along the segment, held between its ends, which makes the
        // caps round. When both ends coincide the shape is a circle.
        float t = ee > 0 ? std::clamp((px * ex + py * ey) / ee, 0.0f, 1.0f) : 0.0f;
        return len(px - ex * t, py - ey * t) - halfWidth;
    };
}

Sdf polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](float x, float y) {
        size_t n = v.size();
        // Distances stay squared through the loop, so one square root at the end is enough.
        float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
        float s = 1;
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            float wx = x - v[i].x, wy = y - v[i].y;
            float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            // Each edge whose height span holds y, on the proper side of the point, flips the
            // sign; an odd number of flips means inside. One end is inclusive and the other
            // exclusive, so a vertex shared by two edges isn't counted twice.
            bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

// Angles are in radians with a0 <= a1, growing clockwise on screen because y points down. The ends
// are round, since past them the distance is to the nearer end point.
Sdf arc(float cx, float cy, float radius, float a0, float a1, float halfWidth) {
    return [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        float t = std::atan2(dy, dx);
        // atan2 returns -pi to pi, so the angle is brought into the full turn starting at a0. For
        // an arc from 3 to 4, a point at -2.5 becomes 3.78 and counts as on the arc.
        while (t < a0)
            t += 2 * kPi;
        while (t >= a0 + 2 * kPi)
            t -= 2 * kPi;
        float d;
        if (t <= a1) {
            d = std::fabs(len(dx, dy) - radius);
        } else {
            float e0 = len(x - (cx + radius * std::cos(a0)), y - (cy + radius * std::sin(a0)));
            float e1 = len(x - (cx + radius * std::cos(a1)), y - (cy + radius * std::sin(a1)));
            d = std::min(e0, e1);
        }
        return d - halfWidth;
    };
}

Sdf star(float cx, float cy, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting a quarter turn puts the first outer tip straight up at rotation 0. Tips and
        // notches then alternate every pi / points.
        float a = rotation - kPi / 2 + i * kPi / points;
        float r = (i % 2) ? inner : outer;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(v);
}

Sdf unite(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf unite(std::vector<Sdf> parts) {
    return [parts = std::move(parts)](float x, float y) {
        // An empty list leaves this huge distance, a shape that covers nothing.
        float d = 1e9f;
        for (auto& p : parts)
            d = std::min(d, p(x, y));
        return d;
    };
}
Sdf subtract(Sdf a, Sdf b) {
    // Negating b swaps its inside and outside, so a point must be in a and out of b to stay
    // negative.
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf inflate(Sdf a, float r) {
    return [=](float x, float y) { return a(x, y) - r; };
}
Sdf stroke(Sdf a, float halfWidth) {
    // Makes a band centred on the outline, halfWidth to either side, and empties the interior
    // beyond it.
    return [=](float x, float y) { return std::fabs(a(x, y)) - halfWidth; };
}
Sdf translate(Sdf a, float dx, float dy) {
    return [=](float x, float y) { return a(x - dx, y - dy); };
}
Sdf rotate(Sdf a, float cx, float cy, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        // The query point is turned back by angle, which turns the shape forward: clockwise on
        // screen for positive angles.
        return a(cx + dx * c + dy * s, cy - dx * s + dy * c);
    };
}
Sdf scaleAbout(Sdf a, float cx, float cy, float k) {
    // Multiplying by k turns the result back into pixels. Without it, edges of an enlarged shape
    // would be too sharp and strokes or inflations applied later the wrong width.
    return [=](float x, float y) { return a(cx + (x - cx) / k, cy + (y - cy) / k) * k; };
}

Paint solid(Color c) {
    return [=](float, float) { return c; };
}
Paint linear(float x0, float y0, float x1, float y1, std::vector<Stop> stops) {
    float dx = x1 - x0, dy = y1 - y0, dd = dx * dx + dy * dy;
    // Projects the point onto the line from start to end: 0 at the start, 1 at the end, constant
    // across it.
    return
        [=](float x, float y) { return sampleStops(stops, ((x - x0) * dx + (y - y0) * dy) / dd); };
}
Paint radial(float cx, float cy, float r, std::vector<Stop> stops) {
    return [=](float x, float y) { return sampleStops(stops, len(x - cx, y - cy) / r); };
}

void fill(Image& img, const Sdf& shape, const Paint& paint, float opacity) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            // Turns distance into coverage over a one-pixel ramp: -0.5 or deeper is full, 0 on the
            // outline is half, 0.25 outside is a quarter.
            float cover = clamp01(0.5f - shape(fx, fy));
            if (cover <= 0) continue;
            over(img.at(x, y), paint(fx, fy), cover * opacity);
        }
}

void fill(Image& img, const Sdf& shape, Color c) {
    fill(img, shape, solid(c));
}

// Call this before drawing the shape that casts it, or the shadow will land on top of that shape.
void shadow(Image& img, const Sdf& shape, float dx, float dy, float sigma, Color c) {
    std::vector<float> mask(img.px.size());
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            mask[size_t(y) * img.w + x] = clamp01(0.5f - shape(x + 0.5f - dx, y + 0.5f - dy));
    blurChannel(mask, img.w, img.h, sigma);
    Image layer(img.w, img.h);
    for (size_t i = 0; i < mask.size(); ++i) {
        float a = clamp01(mask[i] * c.a);
        // Premultiplied here, so the blend below adds s as it is.
        layer.px[i] = {c.r * a, c.g * a, c.b * a, a};
    }
    // The shadow goes over what is already drawn (backgrounds), under what comes next.
    for (size_t i = 0; i < img.px.size(); ++i) {
        Px& d = img.px[i];
        const Px& s = layer.px[i];
        d.r = s.r + d.r * (1 - s.a);
        d.g = s.g + d.g * (1 - s.a);
        d.b = s.b + d.b * (1 - s.a);
        d.a = s.a + d.a * (1 - s.a);
    }
}

// Casts from whatever the image already holds, so call it after drawing. The mask is a separate
// copy of the alpha, and the offset is rounded to whole pixels.
void shadowOfImage(Image& img, float dx, float dy, float sigma, Color c) {
    std::vector<float> mask(img.px.size());
    int ox = int(std::lround(dx)), oy = int(std::lround(dy));
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            int sx = x - ox, sy = y - oy;
            if (sx >= 0 && sy >= 0 && sx < img.w && sy < img.h)
                mask[size_t(y) * img.w + x] = img.at(sx, sy).a;
        }
    blurChannel(mask, img.w, img.h, sigma);
    under(img, mask, c);
}

void blit(Image& dst, const Image& src, int ox, int oy, float opacity) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            int dx = x + ox, dy = y + oy;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
            const Px& s = src.at(x, y);
            Px& d = dst.at(dx, dy);
            // The source is premultiplied, so opacity has to scale its colour as well as its
            // alpha.
            float a = s.a * opacity;
            d.r = s.r * opacity + d.r * (1 - a);
            d.g = s.g * opacity + d.g * (1 - a);
            d.b = s.b * opacity + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        }
}

// Works in two passes, rows and then columns, which costs far fewer samples than a square filter.
// Filtering premultiplied values keeps the colour of transparent pixels out of the edges.
Image resize(const Image& src, int w, int h) {
    auto tx = resampleTaps(src.w, w);
    auto ty = resampleTaps(src.h, h);
    Image mid(w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < w; ++x) {
            Px s;
            const Tap& t = tx[x];
            for (size_t k = 0; k < t.w.size(); ++k) {
                int sx = t.first + int(k);
                if (sx < 0 || sx >= src.w || t.w[k] == 0) continue;
                const Px& p = src.at(sx, y);
                s.r += p.r * t.w[k], s.g += p.g * t.w[k], s.b += p.b * t.w[k], s.a += p.a * t.w[k];
            }
            mid.at(x, y) = s;
        }
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Px s;
            const Tap& t = ty[y];
            for (size_t k = 0; k < t.w.size(); ++k) {
                int sy = t.first + int(k);
                if (sy < 0 || sy >= src.h || t.w[k] == 0) continue;
                const Px& p = mid.at(x, sy);
                s.r += p.r * t.w[k], s.g += p.g * t.w[k], s.b += p.b * t.w[k], s.a += p.a * t.w[k];
            }
            // Lanczos rings: keep the result a valid premultiplied colour.
            s.a = clamp01(s.a);
            // The limit is the alpha just clamped, so that has to come first; colour above alpha
            // would exceed 1 once divided out.
            s.r = std::clamp(s.r, 0.0f, s.a);
            s.g = std::clamp(s.g, 0.0f, s.a);
            s.b = std::clamp(s.b, 0.0f, s.a);
            out.at(x, y) = s;
        }
    return out;
}

// The window may reach past the source, even with negative x0 or y0; pixels there keep what a new
// Image starts with.
Image crop(const Image& src, int x0, int y0, int w, int h) {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x + x0, sy = y + y0;
            if (sx >= 0 && sy >= 0 && sx < src.w && sy < src.h) out.at(x, y) = src.at(sx, sy);
        }
    return out;
}

void savePng(const Image& img, const std::string& path, bool dither) {
    const int w = img.w, h = img.h;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    std::vector<uint8_t> known(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Px& p = img.at(x, y);
            size_t i = size_t(y) * w + x;
            float a = clamp01(p.a);
            float n = 0;
            if (dither) {
                uint32_t hsh = hashInt(uint32_t(i) * 2654435761u + 12345u);
                // Two uniform values added and centred give noise within half a level, mostly near
                // zero, which breaks up banding in gradients. All three colour channels share it,
                // so it shifts brightness rather than hue; alpha gets none.
                n = ((hsh & 0xffff) / 65535.0f + ((hsh >> 16) & 0xffff) / 65535.0f - 1.0f) * 0.5f;
            }
            auto q = [&](float v) {
                return uint8_t(std::clamp(int(std::lround(v * 255 + n)), 0, 255));
            };
            uint8_t a8 = uint8_t(std::lround(a * 255));
            // PNG stores straight colour, so alpha is divided out. Alpha that rounds to 0 is
            // skipped, which also keeps a zero out of the division.
            if (a8 > 0) {
                rgba[i * 4 + 0] = q(p.r / a);
                rgba[i * 4 + 1] = q(p.g / a);
                rgba[i * 4 + 2] = q(p.b / a);
                known[i] = 1;
            }
            rgba[i * 4 + 3] = a8;
        }
    // Bleed: transparent pixels take the mean colour of known neighbours, a few rings deep.
    for (int pass = 0; pass < 6; ++pass) {
        // New pixels are marked in a copy, so each pass grows exactly one ring and doesn't read
        // colours filled in during the same pass.
        std::vector<uint8_t> next(known);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = size_t(y) * w + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, cnt = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx, yy = y + dy;
                        if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                        size_t j = size_t(yy) * w + xx;
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c)
                            sum[c] += rgba[j * 4 + c];
                        ++cnt;
                    }
                if (cnt) {
                    // Only colour changes and alpha stays 0, so nothing new shows. It stops
                    // scaling or filtering of the saved image from pulling black into soft edges.
                    for (int c = 0; c < 3; ++c)
                        rgba[i * 4 + c] = uint8_t(sum[c] / cnt);
                    next[i] = 1;
                }
            }
        known.swap(next);
    }
    // The surface borrows the pixels in rgba without copying, so the vector must outlive it.
    // RGBA32 means bytes in R, G, B, A order on any machine.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(std::string("surface: ") + SDL_GetError());
    int rc = IMG_SavePNG(s, path.c_str());
    // Freed before rc is checked, so a failed write doesn't leak the surface.
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace ag
