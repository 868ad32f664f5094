// A grey progressive JPEG of any size made of `scans` DC scans, each with no coded data
// (the decoder reads the missing bits as zeros): the shape of a scan bomb, where every
// scan is another pass over the whole image for a dozen bytes of file.
#pragma once
#include <string>

namespace testing_support {

inline std::string progressiveJpeg(int width, int height, int scans) {
    auto b = [](std::initializer_list<int> v) {
        std::string s;
        for (int x : v)
            s += char(x);
        return s;
    };
    std::string s = b({0xFF, 0xD8});
    // The frame: progressive, 8 bits, one component sampled 1 x 1 with table 0.
    s += b(
        {0xFF, 0xC2, 0, 11, 8, height >> 8, height & 255, width >> 8, width & 255, 1, 1, 0x11, 0});
    s += b({0xFF, 0xDB, 0, 67, 0}) + std::string(64, '\x01');
    // A DC table of one code, one bit long, for a difference of category 0.
    s += b({0xFF, 0xC4, 0, 20, 0x00, 1}) + std::string(15, '\0') + b({0});
    for (int i = 0; i < scans; ++i)
        s += b({0xFF, 0xDA, 0, 8, 1, 1, 0x00, 0, 0, 0});
    return s + b({0xFF, 0xD9});
}

}  // namespace testing_support
