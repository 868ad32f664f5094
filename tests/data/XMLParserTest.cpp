#include <gtest/gtest.h>

#include <string>

#include "data/XMLNodeList.h"
#include "data/XMLParser.h"

namespace {

std::shared_ptr<XMLNode> parse(const std::string& text) {
    return XMLParser().Parse(text);
}

size_t count(const XMLNode& node, const std::string& path) {
    auto list = node.GetNodeList(path);
    return list ? list->size() : 0;
}

TEST(XMLParser, SiblingsWrittenWithSpaceBeforeSlashCloseThemselves) {
    auto root = parse(R"(<r><i /><i k="v" /></r>)");
    EXPECT_EQ(count(*root, "r"), 1u);
    EXPECT_EQ(count(*root, "r>0>i"), 2u);
    EXPECT_FALSE(root->GetValue("r>0>i>0>@k"));
    EXPECT_EQ(root->GetValue("r>0>i>1>@k"), "v");
    EXPECT_EQ(root->GetValue("r>0>_name"), "r");
    EXPECT_EQ(root->GetValue("_text"), "");
    EXPECT_FALSE(root->contains("_name"));
}

TEST(XMLParser, SlashWithoutSpaceOpensAnElementThatNeverCloses) {
    // "<i/>" is an element named "i/"; "</r>" then closes it, so r stays open and takes
    // the element that follows.
    auto root = parse(R"(<r><i/><i k="v" /></r><after />)");
    EXPECT_EQ(count(*root, "r>0>i"), 0u);
    EXPECT_EQ(count(*root, "r>0>i/"), 1u);
    EXPECT_EQ(root->GetValue("r>0>i/>0>i>0>@k"), "v");
    EXPECT_EQ(count(*root, "r>0>after"), 1u);
    EXPECT_EQ(count(*root, "after"), 0u);
}

TEST(XMLParser, AttributeValuesCountOnlyInsideQuotes) {
    auto root = parse(R"(<a k=v q='x y' s="it>/s" empty="" bare><b flag /></a>)");
    EXPECT_EQ(root->GetValue("a>0>@k"), "");
    EXPECT_EQ(root->GetValue("a>0>@q"), "x y");
    EXPECT_EQ(root->GetValue("a>0>@s"), "it>/s");
    EXPECT_EQ(root->GetValue("a>0>@empty"), "");
    EXPECT_EQ(root->GetValue("a>0>@bare"), "");
    // A bare attribute in a tag closed by "/>" is true, not a string.
    auto flag = root->GetObject("a>0>b>0>@flag");
    ASSERT_TRUE(std::holds_alternative<bool>(flag));
    EXPECT_TRUE(std::get<bool>(flag));
}

TEST(XMLParser, TextGathersAroundChildrenAndCData) {
    auto root = parse("<p>x<c />y<![CDATA[<b>&]]>z &amp;</p>");
    EXPECT_EQ(root->GetValue("p>0>_text"), "xy<b>&z &amp;");
    EXPECT_EQ(root->GetValue("p>0>c>0>_text"), "");
}

TEST(XMLParser, CommentsAndDeclarationsLeaveNoTrace) {
    auto root =
        parse("<?xml version=\"1.0\"?><!-- <x k=\"1\"/> --><a>t<!-- <y/> -->u<?pi <z/> ?>v</a>");
    EXPECT_EQ(root->size(), 2u);  // "_text" and "a"
    EXPECT_EQ(root->GetValue("a>0>_text"), "tuv");
    EXPECT_EQ(root->GetNode("a>0")->size(), 2u);  // "_text" and "_name"
    // Inside a quoted value they are just characters.
    EXPECT_EQ(parse(R"(<a k="<!-- <?x?> -->" />)")->GetValue("a>0>@k"), "<!-- <?x?> -->");
}

TEST(XMLParser, PathsWalkKeysAndIndices) {
    auto root = parse(R"(<a><b x="1">hi</b><b x="2" /></a>)");
    EXPECT_EQ(root->GetValue("a>0>b>0>@x"), "1");
    EXPECT_EQ(root->GetValue("a>0>b>0>_text"), "hi");
    EXPECT_EQ(root->GetValue("a>0>b>1>@x"), "2");
    auto list = root->GetNodeList("a>0>b");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ(root->GetNode("a>0>b>1"), list->at(1));
    // A value ends the walk at once, even with parts left over.
    EXPECT_EQ(root->GetValue("a>0>b>0>@x>0>more"), "1");
    // Each narrowing gives nothing for the other kinds.
    EXPECT_FALSE(root->GetNode("a>0>b"));
    EXPECT_FALSE(root->GetNodeList("a>0>b>0"));
    EXPECT_FALSE(root->GetValue("a>0"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(root->GetObject("a>0>nothing")));
}

TEST(XMLParser, BadIndexGivesNothing) {
    auto root = parse("<a /><a />");
    for (const char* path : {"a>2", "a>-1", "a>x", "a>", "a>1x", "a>99999999999999999999999"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(root->GetObject(path)));
        EXPECT_FALSE(root->GetNode(path));
    }
    EXPECT_TRUE(root->GetNode("a>1"));
}

TEST(XMLParser, ClosingTagWithNothingOpenIsSkippedAndReported) {
    XMLParser parser;
    auto root = parser.Parse("</x><a>t</a></b><c></c /><d />");
    EXPECT_EQ(parser.errors().size(), 3u);
    EXPECT_EQ(root->GetValue("a>0>_text"), "t");
    EXPECT_EQ(count(*root, "c"), 1u);
    EXPECT_EQ(count(*root, "d"), 1u);  // read on past the problems, at the top level

    parser.Parse("<a></a>");
    EXPECT_TRUE(parser.errors().empty());
}

TEST(XMLParser, ChildNamedLikeOwnEntryIsReadButNotKept) {
    XMLParser parser;
    auto root = parser.Parse(
        R"(<a k="1">x<_text>y</_text><_name><z /></_name><@k /><b /></a><_name>top</_name>)");
    EXPECT_EQ(parser.errors().size(), 3u);
    EXPECT_EQ(root->GetValue("a>0>_text"), "x");
    EXPECT_EQ(root->GetValue("a>0>_name"), "a");
    EXPECT_EQ(root->GetValue("a>0>@k"), "1");
    EXPECT_FALSE(root->GetNodeList("a>0>z"));
    EXPECT_EQ(count(*root, "a>0>b"), 1u);
    // The document itself has no name, so there an element "_name" is an ordinary child.
    EXPECT_EQ(root->GetValue("_name>0>_text"), "top");
}

TEST(XMLParser, DeepNestingIsReadAndFreed) {
    std::string deep;
    for (int i = 0; i < 30000; ++i)
        deep += "<a>";
    auto root = parse(deep);
    EXPECT_EQ(count(*root, "a>0>a>0>a"), 1u);
    root.reset();  // must not recurse once per level
}

TEST(XMLNodeList, PushCountsAndPopTakesTheLast) {
    XMLNodeList list;
    auto first = std::make_shared<XMLNode>();
    auto second = std::make_shared<XMLNode>();
    EXPECT_EQ(list.Push(first), 1u);
    EXPECT_EQ(list.Push(second), 2u);
    EXPECT_EQ(list.Pop(), second);
    EXPECT_EQ(list.Pop(), first);
    EXPECT_EQ(list.Pop(), nullptr);
    EXPECT_EQ(list.at(0), nullptr);
}

}  // namespace
