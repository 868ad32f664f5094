// Image sizes read from the header alone, for every format the backend decodes, so a
// picture can be refused before it costs its pixels; damaged or unknown headers give
// no size at all.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/base/ImageHeader.h"
#include "tests/support/ProgressiveJpeg.h"

using namespace eng;

namespace {

std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b)
        s += char(v);
    return s;
}
std::string be32(uint32_t v) {
    return bytes({int(v >> 24), int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)});
}
std::string le16(uint32_t v) {
    return bytes({int(v & 255), int(v >> 8 & 255)});
}
std::string le32(uint32_t v) {
    return le16(v & 0xFFFF) + le16(v >> 16);
}

std::string png(uint32_t w, uint32_t h) {
    return "\x89PNG\r\n\x1a\n" + be32(13) + "IHDR" + be32(w) + be32(h) + bytes({8, 6, 0, 0, 0});
}
std::string jpeg(int sof, uint32_t w, uint32_t h) {
    // An APP0 segment and a fill byte before the frame header, as cameras write them.
    return bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 6}) + "JFIF" + bytes({0xFF, 0xFF, sof, 0, 11, 8}) +
           bytes({int(h >> 8), int(h & 255), int(w >> 8), int(w & 255), 1, 1, 0x11, 0});
}
std::string riff(const std::string& chunk, const std::string& body) {
    return "RIFF" + le32(uint32_t(body.size() + 12)) + "WEBP" + chunk +
           le32(uint32_t(body.size())) + body;
}
std::string gif(uint32_t sw, uint32_t sh, uint32_t w, uint32_t h) {
    return "GIF89a" + le16(sw) + le16(sh) + bytes({0x80, 0, 0}) + std::string(6, '\0') +
           bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0}) + bytes({0x2C}) + le16(0) + le16(0) + le16(w) +
           le16(h) + bytes({0});
}
// A GIF of several images, each with its LZW code size and one byte of data.
struct GifImage {
    uint32_t w, h;
    int codeSize = 2;
};
std::string gifImages(uint32_t sw, uint32_t sh, std::initializer_list<GifImage> images,
                      const std::string& between = "") {
    std::string s = "GIF89a" + le16(sw) + le16(sh) + bytes({0, 0, 0});
    for (const GifImage& i : images)
        s += bytes({0x2C}) + le16(0) + le16(0) + le16(i.w) + le16(i.h) +
             bytes({0, i.codeSize, 1, 0x44, 0}) + between;
    return s + ";";
}
std::string bmp(int32_t w, int32_t h) {
    return "BM" + std::string(12, '\0') + le32(40) + le32(uint32_t(w)) + le32(uint32_t(h)) +
           std::string(8, '\0');
}
std::string tiffLE(uint32_t w, uint32_t h) {
    std::string s = bytes({'I', 'I', 42, 0}) + le32(8) + le16(2);
    s += le16(256) + le16(4) + le32(1) + le32(w);            // LONG
    s += le16(257) + le16(3) + le32(1) + le16(h) + le16(0);  // SHORT
    return s + le32(0);
}
std::string tiffBE(uint32_t w, uint32_t h) {
    std::string s = bytes({'M', 'M', 0, 42}) + be32(8) + bytes({0, 2});
    s += bytes({1, 0, 0, 4}) + be32(1) + be32(w);
    s += bytes({1, 1, 0, 4}) + be32(1) + be32(h);
    return s + be32(0);
}

// A little-endian TIFF directory of (tag, type, value) entries, the value in place.
std::string tiffEntries(std::initializer_list<std::array<uint32_t, 3>> entries) {
    std::string s = bytes({'I', 'I', 42, 0}) + le32(8) + le16(uint32_t(entries.size()));
    for (const auto& [tag, type, value] : entries)
        s += le16(tag) + le16(type) + le32(1) + le32(value);
    return s + le32(0);
}

TEST(ImageHeader, SizesOfEveryDecodedFormat) {
    struct Case {
        const char* what;
        std::string data;
        ImageFormat format;
        int w, h;
    };
    const Case cases[] = {
        {"PNG", png(16000, 16000), ImageFormat::Png, 16000, 16000},
        {"baseline JPEG", jpeg(0xC0, 4000, 3000), ImageFormat::Jpeg, 4000, 3000},
        {"progressive JPEG", jpeg(0xC2, 640, 65535), ImageFormat::Jpeg, 640, 65535},
        {"lossy WebP", riff("VP8 ", bytes({0, 0, 0, 0x9D, 1, 0x2A}) + le16(16383) + le16(300)),
         ImageFormat::Webp, 16383, 300},
        {"lossless WebP", riff("VP8L", bytes({0x2F}) + le32((9999 - 1) | (7 - 1) << 14)),
         ImageFormat::Webp, 9999, 7},
        {"extended WebP", riff("VP8X", le32(0) + bytes({0x7F, 0x96, 0x98, 0x3F, 0x42, 0x0F})),
         ImageFormat::Webp, 10000000, 1000000},
        {"GIF image larger than its screen", gif(10, 10, 20000, 5), ImageFormat::Gif, 20000, 10},
        {"GIF whose later image is larger", gifImages(10, 10, {{5, 5}, {3000, 4}, {2, 20}}),
         ImageFormat::Gif, 3000, 20},
        {"bottom-up BMP", bmp(300, 200), ImageFormat::Bmp, 300, 200},
        {"top-down BMP", bmp(300, -200), ImageFormat::Bmp, 300, 200},
        {"little-endian TIFF", tiffLE(70000, 3), ImageFormat::Tiff, 70000, 3},
        {"big-endian TIFF", tiffBE(5, 80000), ImageFormat::Tiff, 5, 80000},
        // The decoder takes the first of a tag given twice, and any integer type.
        {"TIFF with its length twice", tiffEntries({{256, 3, 1}, {257, 3, 256}, {257, 3, 8}}),
         ImageFormat::Tiff, 1, 256},
        {"TIFF sizes as bytes", tiffEntries({{256, 1, 200}, {257, 6, 3}}), ImageFormat::Tiff, 200,
         3},
        {"QOI", "qoif" + be32(123) + be32(456) + bytes({4, 0}), ImageFormat::Qoi, 123, 456},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto h = readImageHeader(c.data);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->format, c.format);
        EXPECT_EQ(h->width, c.w);
        EXPECT_EQ(h->height, c.h);
    }
}

TEST(ImageHeader, DamagedOrUnknownHeadersHaveNoSize) {
    const std::string cases[] = {
        "",
        "not a picture",
        png(16000, 16000).substr(0, 20),  // cut inside IHDR
        png(0, 10),
        jpeg(0xC0, 100, 0),                     // height given later: unknown before decoding
        bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 2}),  // scan before any frame header
        riff("VP8 ", bytes({0, 0, 0, 1, 2, 3}) + le16(10) + le16(10)),  // no start code
        gif(10, 10, 20, 20).substr(0, 24),                              // cut inside the extension
        // The decoder passes over an image it cannot start and hunts for the next.
        gifImages(2, 2, {{2, 2, 0x40}, {40, 1}}),
        gifImages(2, 2, {{0, 2}, {40, 1}}),
        gifImages(2, 2, {{2, 2}, {40, 1}}, "junk"),
        // Code sizes outside the format's: 0 breaks the decoder, past 12 it skips the image.
        gifImages(2, 2, {{2, 2, 0}}),
        gifImages(2, 2, {{2, 2, 9}}),
        tiffEntries({{256, 3, 10}, {257, 5, 10}}),  // a length as a fraction
        "<svg width='99999' height='99999'/>",
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(readImageHeader(c));
    }
}

// Each scan is a pass over the whole picture: their number is capped like the pixels,
// counted past coded data that holds stuffed 0xFF bytes and restart markers.
TEST(ImageHeader, JpegScansAreCountedAndCapped) {
    using testing_support::progressiveJpeg;
    const std::string coded = jpeg(0xC0, 16, 16) + bytes({0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0}) +
                              bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD3, 0x56, 0xFF, 0xFF, 0x00});
    struct Case {
        std::string data;
        int scans;
    } cases[] = {
        {jpeg(0xC0, 640, 480), 0},
        {coded + bytes({0xFF, 0xD9}), 1},
        {coded + bytes({0xFF, 0xDA, 0, 8, 1, 1, 0, 1, 5, 0, 0x77, 0xFF, 0xD9}), 2},
        {coded + bytes({0xFF, 0xD9}) + bytes({0xFF, 0xDA, 0, 8, 1, 1, 0, 1, 5, 0}), 1},
        {progressiveJpeg(1024, 1024, 10), 10},
        {progressiveJpeg(1024, 1024, kMaxJpegScans), kMaxJpegScans},
        {progressiveJpeg(1024, 1024, 41727), 41727},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scans);
        auto h = readImageHeader(c.data);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->scans, c.scans);
        EXPECT_EQ(imageRefusal(c.data, 1024 * 1024),
                  c.scans <= kMaxJpegScans ? ""
                                           : "JPEG of 41727 scans, more than the " +
                                                 std::to_string(kMaxJpegScans) + " allowed");
    }
}

TEST(ImageHeader, RefusalNamesTheSizeAndTheCap) {
    EXPECT_EQ(imageRefusal(png(1024, 1024), 1024 * 1024), "");
    EXPECT_EQ(imageRefusal(png(1025, 1024), 1024 * 1024),
              "PNG of 1025 x 1024 pixels, more than the 1048576 allowed");
    EXPECT_EQ(imageRefusal("GIF8", 100),
              "not a PNG, JPEG, WebP, GIF, BMP, TIFF or QOI image with a readable size");
}

}  // namespace
