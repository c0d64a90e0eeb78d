#include "viewtree/xpath/RegularExpressionText.h"

#include <Foundation/NSRegularExpression.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;

namespace {

std::shared_ptr<NSRegularExpression> expression(const std::string& pattern)
{
    std::string error;
    auto compiled
        = NSRegularExpression::regularExpressionWithPattern(pattern, NSRegularExpressionOptions::none, error);
    EXPECT_TRUE(compiled) << error;
    return compiled;
}

} // namespace

TEST(RegularExpressionTextTest, SplitGivesOneMorePieceThanMatches)
{
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a;b;c", {"a", "b", "c"}},
        {";a;;", {"", "a", "", ""}},
        {";", {"", ""}},
        {"abc", {}},
        {"", {}},
    };
    const auto separator = expression(";");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitText(c.text, *separator), c.pieces);
    }
}

TEST(RegularExpressionTextTest, MatchedTextIsTrimmedOfBlanksButKeepsLineBreaks)
{
    const std::string text = "x  [a b]\t y\n[c] ";
    const auto matches = expression(R"(\s*\[[^\]]*\][ \t]*)")->matchesInString(text);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matchedText(matches[0], text), "[a b]");
    EXPECT_EQ(matchedText(matches[1], text), "\n[c]");

    const NSTextCheckingResult beyondTheEnd {{1, 100}, ""};
    EXPECT_EQ(matchedText(beyondTheEnd, " ab  cd  "), "ab  cd");
    EXPECT_EQ(matchedText(NSTextCheckingResult {{50, 2}, ""}, "ab"), "");
}
