// Files that exist but cannot be used: each leaves one log line that names the file and
// says what is wrong with it, never "not found".
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempAssets.h"

namespace {

using testing_support::lineAbout;

// A PNG that stops after the 13 data bytes of its IHDR chunk: width, height and five zero bytes,
// with no checksum or pixels after them.
std::string pngHeader(uint32_t w, uint32_t h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    // The length is given because the text starts with a zero byte and would otherwise be taken as
    // empty.
    b += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores numbers high byte first: 20000 becomes 00 00 4E 20.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            b += char((v >> shift) & 0xff);
    return b + std::string(5, '\0');
}

TEST(ResourceProblems, ImagesThatCannotBeUsedSayWhy) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // The last two files hold no pixel data, so the sizes in their messages can come only from the
    // header.
    const Case cases[] = {
        {"empty_img", "", "is empty"},
        {"jpeg_img", "\xff\xd8\xff\xe0 not a png at all", "is not a PNG image"},
        {"cut_img", "\x89PNG\r\n\x1a\n\0\0\0", "damaged PNG"},
        {"huge_img", pngHeader(20000, 20000), "too large (20000x20000)"},
        {"flat_img", pngHeader(64, 0), "no pixels (64x0)"},
    };
    testing_support::TempAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assets.write(std::string(c.name) + ".png", c.bytes);
        // Cleared for each row so that a line from an earlier one cannot match.
        eng::Log::clear();
        EXPECT_EQ(eng::Resources::loadImage(c.name), nullptr);
        const std::string line = lineAbout(std::string(c.name) + ".png");
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
    }
    eng::Log::clear();
    EXPECT_EQ(eng::Resources::loadImage("absent_img"), nullptr);
    // Comparing the whole log also proves that a missing image leaves exactly one line.
    EXPECT_EQ(eng::Log::all(),
              std::vector<std::string>{"Resource not found: image \"absent_img\""});
}

// Unlike an unusable image, which loads as null, such a sound still gives a clip, so the log line
// is what tells of the problem.
TEST(ResourceProblems, ASoundWithABadHeaderSaysSo) {
    testing_support::TempAssets assets;
    assets.write("sounds/broken.wav", "RIFF\x10\0\0\0JUNKnot a wave");
    eng::Log::clear();
    auto clip = eng::Resources::loadClip("sounds/broken");
    ASSERT_NE(clip, nullptr);  // still playable by a backend that can make sense of it
    EXPECT_NE(lineAbout("broken.wav").find("not a PCM WAV file"), std::string::npos);
}

}  // namespace
