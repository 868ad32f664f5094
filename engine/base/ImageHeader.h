// Reads an image's format and size from its first bytes, so that an image can be
// refused before it is decoded: decoding costs width x height x 4 bytes, whatever the
// file's own size. Knows the formats the drawing backend decodes: PNG, JPEG, WebP,
// GIF, BMP, TIFF and QOI. Other formats are refused, since their size cannot be
// known before decoding.
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class ImageFormat { Png, Jpeg, Webp, Gif, Bmp, Tiff, Qoi };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0, height = 0;
    // A JPEG's scans (0 for other formats). Each scan of a progressive JPEG is another
    // pass over the whole image: a file of a few hundred kilobytes can hold tens of
    // thousands of them and take seconds to decode.
    int scans = 0;
    uint64_t pixels() const { return uint64_t(width) * uint64_t(height); }
};

// Nullopt when the bytes are none of the known formats or their header is damaged.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);
const char* formatName(ImageFormat f);

// More scans than any encoder writes (a progressive JPEG has about ten).
constexpr int kMaxJpegScans = 40;

// Why the bytes must not be decoded, with at most maxPixels pixels (and a JPEG at most
// kMaxJpegScans scans); "" when they may.
// The header, when one was read, goes to *header.
std::string imageRefusal(std::string_view bytes, uint64_t maxPixels, ImageHeader* header = nullptr);

}  // namespace eng
