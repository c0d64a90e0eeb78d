#include "core/network/FrameText.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(FrameTextTest, SplitsTrimmedFramesAtTheFirstComma)
{
    struct Case {
        std::string name;
        std::string text;
        std::optional<std::string> event;
        std::string payload;
    };
    const Case cases[] = {
        {"Ping", R"(["ping", 12])", "ping", " 12"},
        {"ObjectPayload", R"(["adminCommand", {"uid":1}])", "adminCommand", R"( {"uid":1})"},
        {"EveryBracketGoesFromBothEnds", R"(["ping", [1,[2]]])", "ping", " [1,[2"},
        {"LeadingCommaIsSkipped", R"(,"ping", 5)", "ping", " 5"},
        {"CommasAfterTheFirstStayInThePayload", R"(["a",,b])", "a", ",b"},
        {"QuotesAreRemovedFromTheEventOnly", R"(["pi"ng", "x"])", "ping", R"( "x")"},
        {"BlankBeforeTheNameStays", R"([ "ping", 1])", " ping", " 1"},
        {"NoComma", "ping", std::nullopt, ""},
        {"EventOnly", R"(["ping",])", std::nullopt, ""},
        {"Empty", "", std::nullopt, ""},
        {"OnlyBrackets", "[[]]", std::nullopt, ""},
        {"OnlyCommas", ",,,", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto frame = parseFrame(c.text);
        ASSERT_EQ(frame.has_value(), c.event.has_value());
        if (frame) {
            EXPECT_EQ(frame->event, *c.event);
            EXPECT_EQ(frame->payload, c.payload);
        }
    }
}

TEST(FrameTextTest, MakesFramesWithTheEventUnescaped)
{
    EXPECT_EQ(makeFrame("pong", " 12"), R"(["pong",  12])");
    EXPECT_EQ(makeFrame("re\"g", "{}"), R"(["re"g", {}])");
}
