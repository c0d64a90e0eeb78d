#include "viewtree/xpath/XPathLiteral.h"
#include "viewtree/xpath/XPathQueries.h"

#include "XPathTestDocument.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmora;

TEST(XPathLiteralTest, WritesEachTextAsALiteralThatReadsAsIntended)
{
    struct Case {
        std::string text;
        std::string literal;
        std::string readsAs;
    };
    const Case cases[] = {
        {"Play", R"("Play")", "Play"},
        {"it's", R"("it's")", "it's"},
        {"rock'", R"("rock'")", "rock'"},
        // A server's own single-quoted literal stays one; a missing closing quote is added.
        {"'Play'", "'Play'", "Play"},
        {"'Play", "'Play'", "Play"},
        {"''", "''", ""},
        {R"(a"b)", R"(concat('a','"','b'))", R"(a"b)"},
        {R"("Play")", R"(concat('"','Play','"'))", R"("Play")"},
        {R"(")", R"('"')", R"(")"},
        {R"(a""b)", R"(concat('a','"','"','b'))", R"(a""b)"},
        // Pieces that hold a single quote go between double quotes.
        {R"(it's "Play")", R"(concat("it's ",'"','Play','"'))", R"(it's "Play")"},
        {R"('a"b')", R"(concat("'a",'"',"b'"))", R"('a"b')"},
        // Texts that would close their literal read as themselves.
        {"'", R"("'")", "'"},
        {"'a' or '1'='1", R"("'a' or '1'='1")", "'a' or '1'='1"},
        {"'x') or ('1'='1", R"("'x') or ('1'='1")", "'x') or ('1'='1"},
        {"", R"("")", ""},
    };
    const auto document = XPathTestDocument::fromXML("<r/>");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string literal = xPathLiteral(c.text);
        EXPECT_EQ(literal, c.literal);
        EXPECT_EQ(document.stringValue(literal), c.readsAs);
    }
}

TEST(XPathLiteralTest, StringLiteralReadsAsExactlyItsText)
{
    const std::string texts[] = {"cell", "'cell'", "'", R"(")", R"(a"b'c)", R"('"')", "&lt;<&", "a///b", ""};
    const auto document = XPathTestDocument::fromXML("<r/>");
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(document.stringValue(xPathStringLiteral(text)), text);
    }
    EXPECT_EQ(xPathStringLiteral("cell"), R"("cell")");
}

TEST(XPathQueriesTest, DescendantPrefixMakesEveryQuerySearchTheWholeTree)
{
    struct Case {
        std::string query;
        std::string prefixed;
    };
    const Case cases[] = {{"//a", "//a"}, {"/a", "///a"}, {"a", "//a"}, {"", "//"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(xPathWithDescendantPrefix(c.query), c.prefixed);
    }
    const auto document = XPathTestDocument::fromXML(R"(<UIWindow _id="w"><UIView _id="v"/></UIWindow>)");
    EXPECT_EQ(document.identifiersSelectedBy(xPathWithDescendantPrefix("/UIView")),
        document.identifiersSelectedBy("//UIView"));
    EXPECT_EQ(document.identifiersSelectedBy("///UIView"), std::vector<std::string> {"v"});
}

TEST(XPathQueriesTest, PointQuerySelectsTheElementsWhoseFrameHoldsThePointEdgesIncluded)
{
    EXPECT_EQ(pointQuery(960, 540),
        "//*[(@leftAbsolute <= 960.0 and\n@leftAbsolute + @width >= 960.0) and (@topAbsolute <= 540.0\n"
        "and @topAbsolute + @height >= 540.0)]");
    EXPECT_EQ(pointQuery(0.5, -2),
        "//*[(@leftAbsolute <= 0.5 and\n@leftAbsolute + @width >= 0.5) and "
        "(@topAbsolute <= -2.0\nand @topAbsolute + @height >= -2.0)]");

    const auto document = XPathTestDocument::fromXML(
        R"(<UIWindow _id="w" leftAbsolute="0.0" topAbsolute="0.0" width="1920.0" height="1080.0">)"
        R"(<UIView _id="edge" leftAbsolute="960.0" topAbsolute="540.0" width="10.0" height="10.0"/>)"
        R"(<UIView _id="off" leftAbsolute="961.0" topAbsolute="0.0" width="10.0" height="10.0"/></UIWindow>)");
    EXPECT_EQ(document.identifiersSelectedBy(pointQuery(960, 540)), (std::vector<std::string> {"w", "edge"}));
}
