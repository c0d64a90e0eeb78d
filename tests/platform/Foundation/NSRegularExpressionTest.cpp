#include <Foundation/NSRegularExpression.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

static std::shared_ptr<NSRegularExpression> compiled(
    const std::string& pattern, NSRegularExpressionOptions options = NSRegularExpressionOptions::none)
{
    std::string error;
    auto expression = NSRegularExpression::regularExpressionWithPattern(pattern, options, error);
    EXPECT_TRUE(expression) << pattern << ": " << error;
    return expression;
}

static std::vector<std::string> matchedTexts(const NSRegularExpression& expression, std::string_view text)
{
    std::vector<std::string> texts;
    for (const auto& match : expression.matchesInString(text))
        texts.push_back(match.text);
    return texts;
}

TEST(NSRegularExpressionTest, LookBehindFindsTheAttributeNamesOfAQuery)
{
    const auto attributes
        = compiled(R"((?<=@).*?(?=[,<=>!\])\s!]))", NSRegularExpressionOptions::caseInsensitive);
    ASSERT_TRUE(attributes);
    const std::string query = "//UIView[@text = 'a' and @alpha!=1]";
    const auto matches = attributes->matchesInString(query);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].text, "text");
    EXPECT_EQ(matches[0].range, (NSRange {query.find("text"), 4}));
    EXPECT_EQ(matches[1].text, "alpha");
    EXPECT_EQ(matches[1].range, (NSRange {query.find("alpha"), 5}));
}

TEST(NSRegularExpressionTest, ABadPatternFailsWithADescription)
{
    for (const std::string pattern : {"(", "[a-", R"((?<=a+)b)", "a{2,1}", "\xFF"}) {
        SCOPED_TRACE(pattern);
        std::string error;
        EXPECT_FALSE(NSRegularExpression::regularExpressionWithPattern(
            pattern, NSRegularExpressionOptions::none, error));
        EXPECT_NE(error.find(" at offset "), std::string::npos) << error;
    }
}

TEST(NSRegularExpressionTest, DigitsAndSpacesAreUnicodeAndRangesCountUTF8Bytes)
{
    const auto digit = compiled(R"(\d)");
    const auto space = compiled(R"(\s)");
    ASSERT_TRUE(digit && space);
    const std::string text = "é\xD9\xA3 x\xE2\x80\x83"; // é, ARABIC-INDIC DIGIT THREE, blank, x, EM SPACE
    const auto digits = digit->matchesInString(text);
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_EQ(digits[0].range, (NSRange {2, 2}));
    EXPECT_EQ(digits[0].text, "\xD9\xA3");
    EXPECT_EQ(matchedTexts(*space, text), (std::vector<std::string> {" ", "\xE2\x80\x83"}));
}

TEST(NSRegularExpressionTest, DotMatchesNoLineTerminator)
{
    const auto expression = compiled("a.b");
    ASSERT_TRUE(expression);
    EXPECT_EQ(expression->numberOfMatches("a b"), 1u);
    for (const std::string_view terminator :
        {"\n", "\r", "\v", "\f", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(terminator)));
        EXPECT_EQ(expression->numberOfMatches("a" + std::string(terminator) + "b"), 0u);
    }
}

TEST(NSRegularExpressionTest, CaseInsensitivityIsAnOption)
{
    const auto exact = compiled("view");
    const auto anyCase = compiled("view", NSRegularExpressionOptions::caseInsensitive);
    ASSERT_TRUE(exact && anyCase);
    EXPECT_EQ(exact->numberOfMatches("UIView view"), 1u);
    EXPECT_EQ(anyCase->numberOfMatches("UIView VIEW"), 2u);
}

TEST(NSRegularExpressionTest, EmptyMatchesStepOverWholeCharacters)
{
    const auto expression = compiled("x*");
    ASSERT_TRUE(expression);
    const auto matches = expression->matchesInString("aéxx");
    std::vector<NSRange> ranges;
    for (const auto& match : matches)
        ranges.push_back(match.range);
    // Before "a", before "é" (two bytes), "xx", and the empty end.
    EXPECT_EQ(ranges, (std::vector<NSRange> {{0, 0}, {1, 0}, {3, 2}, {5, 0}}));
}

TEST(NSRegularExpressionTest, PatternsOfTheQueriesAndColours)
{
    const auto colour = compiled(R"(rgba?\(\d{1,3}\,\d{1,3},\d{1,3}(,\d\.?\d*?)?\))");
    const auto separator
        = compiled(R"((?<=[0-9]|\"|\')(?:\s*),(?:\s*))", NSRegularExpressionOptions::caseInsensitive);
    ASSERT_TRUE(colour && separator);
    EXPECT_TRUE(colour->firstMatch("color=rgba(255,0,0,0.5)"));
    EXPECT_TRUE(colour->firstMatch("rgb(1,2,3)"));
    EXPECT_FALSE(colour->firstMatch("rgb(1,2)"));
    EXPECT_EQ(matchedTexts(*separator, "'a' , \"b\",3,  4,x,5"),
        (std::vector<std::string> {" , ", ",", ",  ", ","}));
}

TEST(NSRegularExpressionTest, FirstMatchAndCountAgreeWithTheFullList)
{
    const auto expression = compiled("[0-9]+");
    ASSERT_TRUE(expression);
    const auto first = expression->firstMatch("a12b345");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "12");
    EXPECT_EQ(first->range, (NSRange {1, 2}));
    EXPECT_EQ(expression->numberOfMatches("a12b345"), 2u);
    EXPECT_FALSE(expression->firstMatch("abc"));
    EXPECT_EQ(expression->numberOfMatches(""), 0u);
}

TEST(NSRegularExpressionTest, TextThatIsNotUTF8HasNoMatch)
{
    const auto expression = compiled("a");
    ASSERT_TRUE(expression);
    EXPECT_EQ(expression->numberOfMatches("a\xFF"
                                          "a"),
        0u);
}

TEST(NSRegularExpressionTest, ThreadsMatchWithOneExpressionAtOnce)
{
    const auto attributes
        = compiled(R"((?<=@).*?(?=[,<=>!\])\s!]))", NSRegularExpressionOptions::caseInsensitive);
    ASSERT_TRUE(attributes);
    std::vector<std::size_t> counts(4);
    {
        std::vector<std::jthread> threads;
        for (auto& count : counts)
            threads.emplace_back([&attributes, &count] {
                for (int i = 0; i < 200; ++i)
                    count += attributes->numberOfMatches("//UIView[@text = 'a' and @alpha!=1]");
            });
    }
    for (const auto count : counts)
        EXPECT_EQ(count, 400u);
}
