// The README's pictures are made by scripts/screenshots.sh from the build: every picture
// the README shows comes out of it, at the size of the shape it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// Reads width and height as big-endian 32-bit numbers at bytes 16 and 20, where a PNG's header
// chunk keeps them. A file that is missing or shorter than 24 bytes fails the read and gives 0 by
// 0, which the test's width check then reports.
std::pair<int, int> pngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    auto be = [&](int at) {
        return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
    };
    return in ? std::pair{be(16), be(20)} : std::pair{0, 0};
}

TEST(ReadmePicturesTest, TheScriptMakesEveryPictureTheReadmeShows) {
    const std::string source = PAIRLINK_SOURCE_DIR;
    std::ifstream readme(source + "/README.md");
    std::string text((std::istreambuf_iterator<char>(readme)), {});
    std::set<std::string> shown;
    // Matches the target of a Markdown link or image, so "](docs/a.png)" yields "docs/a.png" from
    // group 1; the set keeps a picture shown twice only once.
    std::regex picture(R"(\]\((docs/[^)]+\.png)\))");
    for (std::sregex_iterator it(text.begin(), text.end(), picture), end; it != end; ++it)
        shown.insert((*it)[1]);
    ASSERT_GE(shown.size(), 3u);

    testing_support::TempDir out;
    std::string cmd = "OUT=" + out.path().string() + " " + source + "/scripts/screenshots.sh " +
                      PAIRLINK_BINARY + " > " + out.file("log") + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    // The README's relative path is looked up under the output folder, so the script must write
    // the same docs/ layout there.
    for (const std::string& p : shown) {
        SCOPED_TRACE(p);
        auto [w, h] = pngSize(out.file(p));
        EXPECT_GT(w, 0);
        if (p.find("portrait") != std::string::npos)
            EXPECT_LT(w, h);
        else
            EXPECT_GT(w, h);
    }
}

}  // namespace
