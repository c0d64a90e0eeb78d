#include "commands/UserPerceivedCharacters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using velmora::userPerceivedCharacters;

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
