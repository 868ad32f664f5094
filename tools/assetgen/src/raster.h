// Float RGBA images and anti-aliased vector drawing by signed distance: every shape is a
// function giving the distance (in pixels, negative inside) from a point to its edge.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ag {

constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
};

// Straight (not premultiplied) sRGB colour, components 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

Color hex(uint32_t rgb, float alpha = 1.0f);
Color mix(Color a, Color b, float t);
Color withAlpha(Color c, float a);
Color darker(Color c, float k);   // k = 0.2 -> 20% towards black
Color lighter(Color c, float k);  // k = 0.2 -> 20% towards white

// Premultiplied pixel.
struct Px {
    float r = 0, g = 0, b = 0, a = 0;
};

struct Image {
    int w = 0, h = 0;
    std::vector<Px> px;
    Image() = default;
    Image(int width, int height) : w(width), h(height), px(size_t(width) * height) {}
    Px& at(int x, int y) { return px[size_t(y) * w + x]; }
    const Px& at(int x, int y) const { return px[size_t(y) * w + x]; }
};

using Sdf = std::function<float(float, float)>;
using Paint = std::function<Color(float, float)>;

// Shapes, in pixel coordinates with y down.
Sdf circle(float cx, float cy, float r);
Sdf ellipse(float cx, float cy, float rx, float ry);
Sdf roundRect(float cx, float cy, float hw, float hh, float r);  // centre and half size
Sdf capsule(float ax, float ay, float bx, float by, float halfWidth);
Sdf polygon(std::vector<Vec2> pts);
// Stroke along a circle from angle a0 to a1 (radians, clockwise on screen), round caps.
Sdf arc(float cx, float cy, float radius, float a0, float a1, float halfWidth);
Sdf star(float cx, float cy, float outer, float inner, int points, float rotation);

Sdf unite(Sdf a, Sdf b);
Sdf unite(std::vector<Sdf> parts);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf inflate(Sdf a, float r);         // grow by r (rounds corners)
Sdf stroke(Sdf a, float halfWidth);  // ring along the edge
Sdf translate(Sdf a, float dx, float dy);
Sdf rotate(Sdf a, float cx, float cy, float angle);
Sdf scaleAbout(Sdf a, float cx, float cy, float k);

Paint solid(Color c);
struct Stop {
    float t;
    Color c;
};
Paint linear(float x0, float y0, float x1, float y1, std::vector<Stop> stops);
Paint radial(float cx, float cy, float r, std::vector<Stop> stops);

// Composites paint over the image where the shape covers it (1 px anti-aliased edge).
void fill(Image& img, const Sdf& shape, const Paint& paint, float opacity = 1.0f);
void fill(Image& img, const Sdf& shape, Color c);
// Soft shadow or glow: the shape's coverage, offset and blurred (gaussian sigma).
void shadow(Image& img, const Sdf& shape, float dx, float dy, float sigma, Color c);
// Blurred copy of an image's alpha, tinted, drawn under the image.
void shadowOfImage(Image& img, float dx, float dy, float sigma, Color c);
void blit(Image& dst, const Image& src, int x, int y, float opacity = 1.0f);
// High quality resize (Lanczos-3, widened when shrinking), premultiplied.
Image resize(const Image& src, int w, int h);
Image crop(const Image& src, int x, int y, int w, int h);

// Bleeds edge colours into fully transparent pixels (so filtered scaling does not fringe)
// and writes an 8-bit RGBA PNG. dither adds a tiny seeded noise against gradient banding.
void savePng(const Image& img, const std::string& path, bool dither = false);

}  // namespace ag
