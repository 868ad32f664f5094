#include "engine/base/ImageHeader.h"

namespace eng {

namespace {
uint32_t be(std::string_view b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}
uint32_t le(std::string_view b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}
bool startsWith(std::string_view b, std::string_view magic, size_t at = 0) {
    return b.size() >= at + magic.size() && b.substr(at, magic.size()) == magic;
}

std::optional<ImageHeader> sized(ImageFormat f, uint64_t w, uint64_t h) {
    if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) return std::nullopt;
    return ImageHeader{f, int(w), int(h)};
}

std::optional<ImageHeader> png(std::string_view b) {
    if (b.size() < 24 || !startsWith(b, "IHDR", 12)) return std::nullopt;
    return sized(ImageFormat::Png, be(b, 16, 4), be(b, 20, 4));
}

// The first start-of-frame segment holds the size; segments before it are skipped.
std::optional<ImageHeader> jpeg(std::string_view b) {
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (uint8_t(b[at]) != 0xFF) return std::nullopt;
        uint8_t marker = uint8_t(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        size_t length = be(b, at + 2, 2);
        if (length < 2) return std::nullopt;
        bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (at + 9 > b.size()) return std::nullopt;
            return sized(ImageFormat::Jpeg, be(b, at + 7, 2), be(b, at + 5, 2));
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan first
        at += 2 + length;
    }
    return std::nullopt;
}

// Counts the start-of-scan segments, stepping over each scan's coded data (which ends
// at the first marker other than a stuffed zero or a restart); stops at the end marker.
int jpegScans(std::string_view b) {
    int scans = 0;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (uint8_t(b[at]) != 0xFF) return scans;
        uint8_t marker = uint8_t(b[at + 1]);
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xD9) return scans;
        at += 2 + be(b, at + 2, 2);
        if (marker != 0xDA) continue;
        ++scans;
        for (; at + 1 < b.size(); ++at) {
            if (uint8_t(b[at]) != 0xFF) continue;
            uint8_t next = uint8_t(b[at + 1]);
            if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) break;
        }
    }
    return scans;
}

std::optional<ImageHeader> webp(std::string_view b) {
    if (b.size() < 25) return std::nullopt;
    std::string_view chunk = b.substr(12, 4);
    if (chunk != "VP8L" && b.size() < 30) return std::nullopt;
    if (chunk == "VP8 ") {  // lossy: a key frame's start code, then 14-bit sizes
        if (be(b, 23, 3) != 0x9D012A) return std::nullopt;
        return sized(ImageFormat::Webp, le(b, 26, 2) & 0x3FFF, le(b, 28, 2) & 0x3FFF);
    }
    if (chunk == "VP8L") {  // lossless: signature, then 14-bit sizes less one
        if (uint8_t(b[20]) != 0x2F) return std::nullopt;
        uint32_t bits = le(b, 21, 4);
        return sized(ImageFormat::Webp, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (chunk == "VP8X")  // extended: the canvas, 24-bit sizes less one
        return sized(ImageFormat::Webp, uint64_t(le(b, 24, 3)) + 1, uint64_t(le(b, 27, 3)) + 1);
    return std::nullopt;
}

// The decoder draws the first image it can start, whose own size may exceed the logical
// screen's; one it cannot start (no pixels, too large to hold, a code size past 12 bits)
// is passed over for the next, so every image of the file counts. Bytes where no block can start
// leave the size unknown: the decoder would hunt through them for an image. So does a
// code size outside the format's 2 to 8 bits, which no encoder writes (SDL_image frees a
// pointer it never allocated on a size of 0).
std::optional<ImageHeader> gif(std::string_view b) {
    if (b.size() < 13) return std::nullopt;
    uint32_t w = le(b, 6, 2), h = le(b, 8, 2);
    bool image = false;
    size_t at = 13;
    if (uint8_t(b[10]) & 0x80) at += 3u << ((uint8_t(b[10]) & 7) + 1);
    auto skipSubBlocks = [&] {  // up to and past the empty one
        while (at < b.size() && b[at] != 0)
            at += 1 + uint8_t(b[at]);
        ++at;
    };
    while (at < b.size()) {
        uint8_t kind = uint8_t(b[at]);
        if (kind == 0x3B) break;  // the trailer
        if (kind == 0x2C) {
            if (at + 10 > b.size()) break;
            uint32_t iw = le(b, at + 5, 2), ih = le(b, at + 7, 2);
            if (iw == 0 || ih == 0) return std::nullopt;  // the hunt would begin
            w = std::max(w, iw);
            h = std::max(h, ih);
            image = true;
            uint8_t flags = uint8_t(b[at + 9]);
            at += 10;
            if (flags & 0x80) at += 3u << ((flags & 7) + 1);
            if (at >= b.size()) break;
            if (uint8_t(b[at]) < 2 || uint8_t(b[at]) > 8) return std::nullopt;
            ++at;
            skipSubBlocks();
            continue;
        }
        if (kind != 0x21) return std::nullopt;
        if (at + 2 >= b.size()) break;
        at += 2;  // an extension
        skipSubBlocks();
    }
    if (!image) return std::nullopt;
    return sized(ImageFormat::Gif, w, h);
}

std::optional<ImageHeader> bmp(std::string_view b) {
    if (b.size() < 26) return std::nullopt;
    uint32_t info = le(b, 14, 4);
    if (info == 12) return sized(ImageFormat::Bmp, le(b, 18, 2), le(b, 20, 2));
    int32_t w = int32_t(le(b, 18, 4)), h = int32_t(le(b, 22, 4));  // rows top down if < 0
    if (w <= 0 || h == INT32_MIN) return std::nullopt;
    return sized(ImageFormat::Bmp, uint64_t(w), uint64_t(h < 0 ? -int64_t(h) : h));
}

// The decoder reads the first directory's image width (tag 256) and length (257) as any
// integer type; a tag given twice counts at its largest, and one of a type that holds
// no integer leaves the size unknown.
std::optional<ImageHeader> tiff(std::string_view b) {
    bool little = b[0] == 'I';
    auto u = [&](size_t at, int n) { return little ? le(b, at, n) : be(b, at, n); };
    if (b.size() < 8) return std::nullopt;
    size_t dir = u(4, 4);
    if (dir + 2 > b.size()) return std::nullopt;
    size_t count = u(dir, 2);
    uint64_t w = 0, h = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t e = dir + 2 + i * 12;
        if (e + 12 > b.size()) return std::nullopt;
        uint32_t tag = u(e, 2), type = u(e + 2, 2);
        if (tag != 256 && tag != 257) continue;
        uint32_t value = 0;
        if (type == 1 || type == 6)  // BYTE, SBYTE
            value = uint8_t(b[e + 8]);
        else if (type == 3 || type == 8)  // SHORT, SSHORT
            value = u(e + 8, 2);
        else if (type == 4 || type == 9)  // LONG, SLONG: a negative one reads huge
            value = u(e + 8, 4);
        else
            return std::nullopt;
        uint64_t& side = tag == 256 ? w : h;
        side = std::max<uint64_t>(side, value);
    }
    return sized(ImageFormat::Tiff, w, h);
}

std::optional<ImageHeader> qoi(std::string_view b) {
    if (b.size() < 14) return std::nullopt;
    return sized(ImageFormat::Qoi, be(b, 4, 4), be(b, 8, 4));
}
}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view b) {
    if (startsWith(b, "\x89PNG\r\n\x1a\n")) return png(b);
    if (startsWith(b, "\xFF\xD8\xFF")) {
        auto h = jpeg(b);
        if (h) h->scans = jpegScans(b);
        return h;
    }
    if (startsWith(b, "RIFF") && startsWith(b, "WEBP", 8)) return webp(b);
    if (startsWith(b, "GIF87a") || startsWith(b, "GIF89a")) return gif(b);
    if (startsWith(b, "BM")) return bmp(b);
    if (startsWith(b, std::string_view("II*\0", 4)) || startsWith(b, std::string_view("MM\0*", 4)))
        return tiff(b);
    if (startsWith(b, "qoif")) return qoi(b);
    return std::nullopt;
}

const char* formatName(ImageFormat f) {
    switch (f) {
        case ImageFormat::Png:
            return "PNG";
        case ImageFormat::Jpeg:
            return "JPEG";
        case ImageFormat::Webp:
            return "WebP";
        case ImageFormat::Gif:
            return "GIF";
        case ImageFormat::Bmp:
            return "BMP";
        case ImageFormat::Tiff:
            return "TIFF";
        case ImageFormat::Qoi:
            return "QOI";
    }
    return "?";
}

std::string imageRefusal(std::string_view bytes, uint64_t maxPixels, ImageHeader* header) {
    auto h = readImageHeader(bytes);
    if (!h) return "not a PNG, JPEG, WebP, GIF, BMP, TIFF or QOI image with a readable size";
    if (header) *header = *h;
    if (h->pixels() > maxPixels)
        return std::string(formatName(h->format)) + " of " + std::to_string(h->width) + " x " +
               std::to_string(h->height) + " pixels, more than the " + std::to_string(maxPixels) +
               " allowed";
    if (h->scans > kMaxJpegScans)
        return "JPEG of " + std::to_string(h->scans) + " scans, more than the " +
               std::to_string(kMaxJpegScans) + " allowed";
    return "";
}

}  // namespace eng
