#include "commands/UserPerceivedCharacters.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> userPerceivedCharacters(std::string_view text)
{
    std::vector<std::string> characters;
    velmora::forEachUserPerceivedCharacter(
        text, [&](std::string_view character) { characters.emplace_back(character); });
    return characters;
}

} // namespace

TEST(UserPerceivedCharactersTest, SplitsIntoWhatAUserSeesAsOneCharacter)
{
    struct Case {
        std::string text;
        std::vector<std::string> characters;
    };
    const std::string accented = "e\xCC\x81";
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
    const std::vector<Case> cases {
        {"", {}}, {"ab1", {"a", "b", "1"}}, {accented + "x", {accented, "x"}},
        {family + flag, {family, flag}}, {"\r\n", {"\r\n"}}, {"a\xFF", {}}, // not UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(userPerceivedCharacters(c.text), c.characters) << c.text;
}

// A long text is read in pieces: a character of several code points that straddles a piece's
// end, whatever the text's alignment, one longer than a piece, and a fault far from the start all
// come out as in a short text.
TEST(UserPerceivedCharactersTest, ALongTextSplitsAsAShortOneWould)
{
    const std::string accented = "e\xCC\x81";
    const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
    // A base letter with more combining marks than a piece holds.
    std::string marked = "a";
    for (int i = 0; i < 100'000; ++i)
        marked += "\xCC\x81";
    for (const std::string& repeated : {accented, flag, std::string("\r\n")}) {
        for (std::size_t shift = 0; shift < repeated.size(); ++shift) {
            SCOPED_TRACE(repeated + " after " + std::to_string(shift) + " letters");
            std::string text(shift, 'x');
            std::vector<std::string> expected(shift, "x");
            for (int i = 0; i < 50'000; ++i) {
                text += repeated;
                expected.push_back(repeated);
            }
            text += marked;
            expected.push_back(marked);
            EXPECT_EQ(userPerceivedCharacters(text), expected);
            EXPECT_TRUE(userPerceivedCharacters(text + "\xFF").empty()) << "not UTF-8";
        }
    }
}
