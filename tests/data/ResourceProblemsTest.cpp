// Data files that exist but cannot be used: each leaves one log line that names the
// file and says what is wrong with it, never "not found".
#include <gtest/gtest.h>

#include <string>

#include "data/CSVReader.h"
#include "data/LevelsInfo.h"
#include "data/Localization.h"
#include "engine/base/Log.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempAssets.h"

namespace {

using testing_support::lineAbout;

// The tags are balanced, so depth is the only thing wrong with the file. A reader that called
// itself once per level could exhaust the stack and end the whole test run instead of failing one
// check.
TEST(ResourceProblems, LevelsNestedTooDeepAreRefusedWithoutRecursion) {
    testing_support::TempAssets assets;
    std::string text = "<?xml version=\"1.0\"?><game><levels>";
    for (int n = 0; n < 200000; ++n)
        text += "<level id=\"1\">";
    for (int n = 0; n < 200000; ++n)
        text += "</level>";
    assets.write("xml/levels.xml", text + "</levels></game>");
    eng::Log::clear();
    LevelsInfo info("xml/levels");
    EXPECT_FALSE(info.levels);
    // Only the wording is checked, not the limit itself, so the limit can change without touching
    // this test.
    EXPECT_NE(lineAbout("\"xml/levels\"").find("deeper than"), std::string::npos);
}

TEST(ResourceProblems, StringTableRowsThatAreShortOrNotUtf8AreNamed) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const std::string full = "\tRu\tEn\tIt\tEs\tPo\tJp\tCn\tDe\tFr\tKr\tBr\tPl\tTw\n";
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
        // The table is passed in directly, not loaded by name, so the resource name in the message
        // comes from Localization.
        EXPECT_NE(lineAbout("\"xml/localisation\"").find(c.problem), std::string::npos)
            << (eng::Log::all().empty() ? "no log" : eng::Log::all().back());
    }
    // A legend without any rows is no problem and must not log a line.
    eng::Log::clear();
    Localization::setDictionary(CSVReader::fromText("Help" + full).data());
    EXPECT_TRUE(eng::Log::all().empty());
    // The dictionary is static, so an empty one is left for the tests that follow.
    Localization::setDictionary(CSVReader::Table{});
}

}  // namespace
