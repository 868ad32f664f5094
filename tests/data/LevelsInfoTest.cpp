/*
 * Checks how XML level descriptions become LevelsInfo, LevelInfo and ItemInfo objects, and how
 * single attributes become numbers, vectors, rectangles and lists. Many cases hand XML text to
 * fromText; others construct LevelsInfo from a resource name, so their files have to be in place
 * first. The distinction to keep in mind is between a list that is absent, which tests false, and
 * one that is present but empty. Tests therefore check levels, items() or tiles() before
 * dereferencing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "data/LevelsInfo.h"
#include "engine/base/Log.h"
#include "tests/support/TempAssets.h"

namespace {

// Loads through XmlInfo::loadDocument, so that loader is tested along with the constructor. The
// document dies on return, so LevelsInfo has to keep its own data rather than pugi nodes.
LevelsInfo fromText(const std::string& text) {
    pugi::xml_document doc;
    if (!XmlInfo::loadDocument(text, doc, "test")) return LevelsInfo();
    return LevelsInfo(doc);
}

// Texts that should yield levels start with this declaration: the same XML without it is read as
// an empty list, as DocumentsOfTheWrongShapeGiveAnEmptyList shows.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

TEST(LevelsInfo, ShippedListHasSixtySimpleLevels) {
    eng::Resources::setRoot(testing_support::shippedAssets());
    LevelsInfo info("xml/levels");
    ASSERT_TRUE(info.levels);
    ASSERT_EQ(info.levels->size(), 60u);
    for (int n = 1; n <= 60; ++n) {
        const LevelInfo& level = (*info.levels)[n - 1];
        SCOPED_TRACE(n);
        EXPECT_EQ(level.id(), n);
        EXPECT_EQ(level.type(), LevelInfo::TYPE_SIMPLE);
        // Level 1 has 9 types and each level adds one until level 12 reaches 20; from there the
        // number stays at 20.
        EXPECT_EQ(level.types(), std::clamp(n + 8, 9, 20));
        EXPECT_GT(level.repeats(), 0);
        EXPECT_EQ(level.width(), 10);
        EXPECT_EQ(level.height(), 7);
        EXPECT_FALSE(level.items());
        EXPECT_FALSE(level.tiles());
    }
}

TEST(LevelsInfo, ReadsByPositionNotByName) {
    // The first element under the root is taken as the list and its children as levels, whatever
    // their names. The second element under the root is not read, so id 99 must not turn up.
    auto info = fromText(kDecl + R"(<anything><whatever>
        <one id="3" type="simple" types="11" repeats="2" width="10" height="7"/>
        <two id="4"/>
      </whatever><ignored><level id="99"/></ignored></anything>)");
    ASSERT_TRUE(info.levels);
    ASSERT_EQ(info.levels->size(), 2u);
    const LevelInfo& first = (*info.levels)[0];
    EXPECT_EQ(first.id(), 3);
    EXPECT_EQ(first.types(), 11);
    EXPECT_EQ(first.repeats(), 2);
    // Without a "type" attribute the type is "", and nothing more is read.
    const LevelInfo& second = (*info.levels)[1];
    EXPECT_EQ(second.id(), 4);
    EXPECT_EQ(second.type(), "");
    EXPECT_EQ(second.width(), 0);
    EXPECT_FALSE(second.items());
    EXPECT_FALSE(second.tiles());
    // A default-made LevelInfo is simple, so the "" above comes from reading the missing attribute
    // and not from an initial value.
    EXPECT_EQ(LevelInfo().type(), LevelInfo::TYPE_SIMPLE);
}

TEST(LevelsInfo, ReadsItemsAndTileRows) {
    auto info = fromText(kDecl + R"(<r><list>
        <level type="items"><items>
          <item x="1" y="2" level="3" rows="4" cols="5"/><item x="-6"/>
        </items></level>
        <level type="items"><items>text only</items></level>
        <level type="items"/>
        <level type="tiles"><row data="1, 2,,3"/><row data=" 4 5 "/><row/></level>
        <level type="Tiles"><row data="7"/></level>
      </list></r>)");
    ASSERT_TRUE(info.levels);
    ASSERT_EQ(info.levels->size(), 5u);
    const auto& levels = *info.levels;

    ASSERT_TRUE(levels[0].items());
    ASSERT_EQ(levels[0].items()->size(), 2u);
    const ItemInfo& item = (*levels[0].items())[0];
    // Five different values in one comparison would expose attributes that were swapped.
    EXPECT_EQ(std::vector<int>({item.x(), item.y(), item.level(), item.rows(), item.cols()}),
              std::vector<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ((*levels[0].items())[1].x(), -6);
    EXPECT_FALSE(levels[0].tiles());

    // The type alone decides that there is an item list. With only text inside, or no child
    // element at all, the list is present but empty.
    for (size_t i : {1u, 2u}) {
        ASSERT_TRUE(levels[i].items()) << i;
        EXPECT_TRUE(levels[i].items()->empty()) << i;
    }

    ASSERT_TRUE(levels[3].tiles());
    // Commas and spaces both separate numbers, and empty pieces are dropped, so "1, 2,,3" gives
    // three numbers. A row without data still counts as an empty row, which keeps the indices of
    // later rows right.
    EXPECT_EQ(*levels[3].tiles(), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5}, {}}));
    EXPECT_FALSE(levels[3].items());

    // The type is compared exactly.
    EXPECT_FALSE(levels[4].tiles());
}

TEST(LevelsInfo, NumbersThatAreNotPlainIntegers) {
    struct Case {
        const char* value;
        int expected;
    };
    // Leading space and a sign are accepted, and reading stops at the first character that does
    // not fit, so "3.9" gives 3. Without digits the result is 0. A value outside the int range
    // also gives 0 instead of the nearest limit: 2147483647 is kept, 2147483648 is not.
    const Case cases[] = {{"42", 42},
                          {" -7", -7},
                          {"+8", 8},
                          {"12px", 12},
                          {"3.9", 3},
                          {"abc", 0},
                          {"", 0},
                          {"2147483647", 2147483647},
                          {"-2147483648", INT32_MIN},
                          {"2147483648", 0},
                          {"99999999999999999999", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto info = fromText(kDecl + "<r><l><level id=\"" + c.value + "\"/></l></r>");
        ASSERT_TRUE(info.levels);
        ASSERT_EQ(info.levels->size(), 1u);
        EXPECT_EQ((*info.levels)[0].id(), c.expected);
    }
}

// A document that loads but has the wrong shape is no failure: the list exists and is empty,
// whereas an unreadable resource leaves no list.
TEST(LevelsInfo, DocumentsOfTheWrongShapeGiveAnEmptyList) {
    for (const std::string& text :
         {std::string("<r><l><level id=\"1\"/></l></r>"),  // no declaration
          kDecl + "<r/>", kDecl + "<r>text</r>"}) {
        SCOPED_TRACE(text);
        auto info = fromText(text);
        ASSERT_TRUE(info.levels);
        EXPECT_TRUE(info.levels->empty());
    }
}

TEST(LevelsInfo, MissingOrUnreadableResourceGivesNoList) {
    testing_support::TempAssets assets;
    EXPECT_FALSE(LevelsInfo("xml/levels").levels);

    // The level element is never closed, so "</l>" does not match and parsing fails.
    assets.write("xml/levels.xml", kDecl + "<r><l><level id=\"1\"></l>");
    // Drops whatever the lookup of the missing file may have logged, so the single line counted
    // below belongs to the parse failure.
    eng::Log::takeNew();
    EXPECT_FALSE(LevelsInfo("xml/levels").levels);
    auto lines = eng::Log::takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("xml/levels"), std::string::npos);

    EXPECT_FALSE(LevelsInfo("").levels);
}

TEST(XmlInfo, UnusedReadersFillMissingComponentsWithZero) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        R"(<e v2="1.5" v3="1, 2" rect="1 2,3,4" f=" -2.25" t=" TRUE " n="yes" list="1;2;;3"/>)"));
    pugi::xml_node e = doc.first_child();
    EXPECT_EQ(XmlInfo::ParseVector2(e.attribute("v2")), eng::Vec2(1.5f, 0));
    EXPECT_EQ(XmlInfo::ParseVector3(e.attribute("v3")), eng::Vec3(1, 2, 0));
    EXPECT_EQ(XmlInfo::ParseRect(e.attribute("rect")), (eng::Rect{1, 2, 3, 4}));
    // pugixml returns a null attribute for an unknown name, and the readers have to accept it.
    EXPECT_EQ(XmlInfo::ParseRect(e.attribute("none")), eng::Rect{});
    EXPECT_FLOAT_EQ(XmlInfo::ParseFloat(e.attribute("f")), -2.25f);
    // Case and surrounding spaces do not matter for a bool, but "yes" is not taken as true.
    EXPECT_TRUE(XmlInfo::ParseBool(e.attribute("t")));
    EXPECT_FALSE(XmlInfo::ParseBool(e.attribute("n")));
    EXPECT_EQ(XmlInfo::ParseListInt(e.attribute("list"), ";"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(XmlInfo::ParseListInt(e.attribute("none")).empty());
    EXPECT_EQ(XmlInfo::ParseString(e.attribute("none")), "");
}

}  // namespace
