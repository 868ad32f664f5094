/*
 * Writes finished images to disk and records each image and sound in the order it was made, for
 * later steps to read. Sounds are only noted and printed here, not written.
 */
#include "output.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace ag {

void Output::image(const std::string& path, const Image& img, int designW, int designH,
                   const std::string& group, bool dither, int scale) {
    // With scale 2, a 100 x 50 design needs exactly 200 x 100 pixels; a mismatch throws before
    // anything is written or recorded.
    if (img.w != designW * scale || img.h != designH * scale)
        throw std::runtime_error(path + ": image is not " + std::to_string(scale) +
                                 " times its design size");
    std::filesystem::create_directories(std::filesystem::path(full(path)).parent_path());
    savePng(img, full(path), dither);
    images_.push_back({path, img.w, img.h, group, scale});
    std::printf("  %-28s %5d x %-5d (design %d x %d)\n", path.c_str(), img.w, img.h, designW,
                designH);
}

void Output::sound(const std::string& path, int rate, double seconds, float peak) {
    sounds_.push_back({path, rate, seconds, peak});
    std::printf("  %-28s %6.3f s  %5d Hz  peak %.3f\n", path.c_str(), seconds, rate, peak);
}

}  // namespace ag
