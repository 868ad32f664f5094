/*
 * Checks how tab-separated text becomes a table of rows and cells, first from strings in memory
 * and then from a resource file, where a missing one must leave no table.
 */
#include <gtest/gtest.h>

#include "data/CSVReader.h"
#include "tests/support/TempAssets.h"

namespace {

using Table = CSVReader::Table;

TEST(CSVReader, SplitsRowsAndCells) {
    struct Case {
        const char* name;
        std::string text;
        Table rows;
    };
    // Three characters, two backslashes and an n, give a backslash and a line feed: the first
    // backslash stands for itself, and the second joins the n.
    const Case cases[] = {
        {"CR LF line ends", "a\tb\r\nc", {{"a", "b"}, {"c"}}},
        {"empty cells kept", "a\t\tb\t", {{"a", "", "b", ""}}},
        {"final line feed adds an empty row", "a\n", {{"a"}, {""}}},
        {"empty text is one empty cell", "", {{""}}},
        {"a cell ends at its first CR", "a\rb\r\tc", {{"a", "c"}}},
        {"escapes become real characters", "x\\ny\tp\\tq", {{"x\ny", "p\tq"}}},
        {"escapes read left to right", "\\\\n", {{"\\\n"}}},
        {"no quoting", "\"a\tb\"", {{"\"a", "b\""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = CSVReader::fromText(c.text);
        ASSERT_TRUE(reader.data());
        EXPECT_EQ(*reader.data(), c.rows);
    }
}

TEST(CSVReader, ReadsAResourceAndLeavesNoTableWhenItIsMissing) {
    testing_support::TempAssets assets;
    assets.write("xml/table.txt", "k\tv\\n2\n");
    CSVReader found("xml/table");
    ASSERT_TRUE(found.data());
    // The escaped \n stays inside its cell, while the real line feed ends the row and adds an
    // empty one.
    EXPECT_EQ(*found.data(), (Table{{"k", "v\n2"}, {""}}));

    EXPECT_FALSE(CSVReader("xml/absent").data());
}

}  // namespace
