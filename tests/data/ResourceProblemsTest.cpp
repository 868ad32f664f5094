// Files that exist but cannot be used: each leaves one log line that names the file and
// says what is wrong with it, never "not found".
#include <gtest/gtest.h>

#include <string>

#include "DataTestSupport.h"
#include "data/CSVReader.h"
#include "data/LevelsInfo.h"
#include "data/Localization.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace {

// The one log line that mentions `file`, or "" when there is not exactly one.
std::string lineAbout(const std::string& file) {
    std::string found;
    int count = 0;
    for (const auto& line : eng::Log::all())
        if (line.find(file) != std::string::npos) {
            found = line;
            ++count;
        }
    // Two lines about the same file count as a failure too: the caller gets "", in which no
    // problem text is found.
    return count == 1 ? found : "";
}

// Builds only the start of a PNG: the 8-byte signature, the chunk length 13, "IHDR", width and
// height with the high byte first, and five zero bytes for the remaining fields (4 + 4 + 5 = 13).
// The length is passed for the second literal because it starts with zero bytes, where a plain
// conversion would stop.
std::string pngHeader(uint32_t w, uint32_t h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    b += std::string("\0\0\0\x0dIHDR", 8);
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
    // The last two files have no pixel data at all, so the size in the header must be enough to
    // refuse them. 20000x20000 is 400 million pixels.
    const Case cases[] = {
        {"empty_img", "", "is empty"},
        {"jpeg_img", "\xff\xd8\xff\xe0 not a png at all", "is not a PNG image"},
        {"cut_img", "\x89PNG\r\n\x1a\n\0\0\0", "damaged PNG"},
        {"huge_img", pngHeader(20000, 20000), "too large (20000x20000)"},
        {"flat_img", pngHeader(64, 0), "no pixels (64x0)"},
    };
    datatest::TempAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assets.write(std::string(c.name) + ".png", c.bytes);
        eng::Log::clear();
        EXPECT_EQ(eng::Resources::loadImage(c.name), nullptr);
        const std::string line = lineAbout(std::string(c.name) + ".png");
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        // An empty line would pass this check, so it depends on the one before it to show that a
        // line was found.
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
    }
    eng::Log::clear();
    EXPECT_EQ(eng::Resources::loadImage("absent_img"), nullptr);
    // A file that is really absent is the one case that says "not found", and the whole log is
    // compared, so nothing else may be written.
    EXPECT_EQ(eng::Log::all(),
              std::vector<std::string>{"Resource not found: image \"absent_img\""});
}

TEST(ResourceProblems, ASoundWithABadHeaderSaysSo) {
    datatest::TempAssets assets;
    assets.write("sounds/broken.wav", "RIFF\x10\0\0\0JUNKnot a wave");
    eng::Log::clear();
    auto clip = eng::Resources::loadClip("sounds/broken");
    ASSERT_NE(clip, nullptr);  // still playable by a backend that can make sense of it
    EXPECT_NE(lineAbout("broken.wav").find("not a PCM WAV file"), std::string::npos);
}

TEST(ResourceProblems, LevelsNestedTooDeepAreRefusedWithoutRecursion) {
    datatest::TempAssets assets;
    std::string text = "<?xml version=\"1.0\"?><game><levels>";
    // A reader that called itself once per level could run out of stack at this depth. Each tag is
    // closed again below, so depth is the only reason to refuse the document.
    for (int n = 0; n < 200000; ++n)
        text += "<level id=\"1\">";
    for (int n = 0; n < 200000; ++n)
        text += "</level>";
    assets.write("xml/levels.xml", text + "</levels></game>");
    eng::Log::clear();
    LevelsInfo info("xml/levels");
    EXPECT_FALSE(info.levels);
    // Here the log gives the resource name in quotes and without an extension, unlike the image
    // lines, which are searched by file name.
    EXPECT_NE(lineAbout("\"xml/levels\"").find("deeper than"), std::string::npos);
}

TEST(ResourceProblems, StringTableRowsThatAreShortOrNotUtf8AreNamed) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const std::string full = "\tRu\tEn\tIt\tEs\tPo\tJp\tCn\tDe\tFr\tKr\tBr\tPl\tTw\n";
    // The first row stops after 3 cells. The second has all 14, so only its encoding is at fault:
    // 0xd0 opens a two-byte character, but a tab follows.
    const Case cases[] = {
        {"Pause\tПауза\tPause\n", "line 2 (\"Pause\") has 3 of 14 columns"},
        {"Pause\t\xd0\tPause\tPausa\tPausa\tPausa\tP\tP\tP\tP\tP\tP\tP\tP\n",
         "line 2 (\"Pause\") is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        eng::Log::clear();
        Localization::setDictionary(CSVReader::fromText("Help" + full + c.text).data());
        EXPECT_EQ(Localization::getText("Pause"), "Pause");
        // The table comes from memory, yet the line is expected to name "xml/localisation".
        EXPECT_NE(lineAbout("\"xml/localisation\"").find(c.problem), std::string::npos)
            << (eng::Log::all().empty() ? "no log" : eng::Log::all().back());
    }
    eng::Log::clear();
    // The header alone must log nothing, which shows that the lines above came from the rows.
    Localization::setDictionary(CSVReader::fromText("Help" + full).data());
    EXPECT_TRUE(eng::Log::all().empty());
    // The dictionary is static and outlives the test, so an empty one is left behind.
    Localization::setDictionary(CSVReader::Table{});
}

}  // namespace
