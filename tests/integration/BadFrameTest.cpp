#include "integration/AgentOnLoopbackTest.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>

using nlohmann::json;

namespace {

constexpr std::int64_t notFound = 9223372036854775807;

struct Reply {
    std::string event;
    json payload;
};

struct BadFrame {
    std::string name;
    std::string frame;
    // None when the frame is ignored.
    std::optional<Reply> reply;
};

// The name only: CTest lines would otherwise carry a hex dump of the frame.
void PrintTo(const BadFrame& frame, std::ostream* out)
{
    *out << frame.name;
}

std::string deeplyNested(std::size_t depth)
{
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += "{\"a\":";
    text += "1";
    text.append(depth, '}');
    return text;
}

Reply unknownMessage(const std::string& event)
{
    return {event,
        {{"errorType", "lineTypeNotSupported"}, {"uid", notFound},
            {"message", "WebSocket can't handle unknown message \u2013 " + event}}};
}

Reply unparsable(const std::string& event, const std::string& payload)
{
    return {event,
        {{"errorType", "internalError"}, {"uid", notFound}, {"message", "Can't parse to JSON " + payload}}};
}

Reply unsupported(const std::string& event, std::int64_t uid)
{
    return {event, {{"errorType", "lineTypeNotSupported"}, {"uid", uid}}};
}

const std::string megabyte(1 << 20, 'x');
const std::string nested = deeplyNested(100'000);

} // namespace

class BadFrameTest : public AgentOnLoopbackTest, public ::testing::WithParamInterface<BadFrame> { };

// Every frame gets its answer, or silence, and the agent answers the next message on the same
// connection.
TEST_P(BadFrameTest, IsAnsweredOrIgnoredAndTheConnectionStaysOpen)
{
    launcher().start();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(waitForFrames(1)); // register
    server().sendText(GetParam().frame);
    server().sendText(R"(["ping", "after"])");
    ASSERT_TRUE(waitForText(R"(["pong",  "after"])"));
    const auto texts = receivedTexts();
    const auto& reply = GetParam().reply;
    ASSERT_EQ(texts.size(), reply ? 3u : 2u);
    if (reply) {
        const std::string& frame = texts.at(1);
        const std::string head = "[\"" + reply->event + "\", ";
        ASSERT_EQ(frame.rfind(head, 0), 0u) << frame.substr(0, 200);
        ASSERT_EQ(frame.back(), ']');
        EXPECT_EQ(json::parse(frame.substr(head.size(), frame.size() - head.size() - 1)), reply->payload);
    }
    EXPECT_EQ(server().openedConnectionCount(), 1u);
    EXPECT_TRUE(server().hasOpenConnection());
}

INSTANTIATE_TEST_SUITE_P(Frames, BadFrameTest,
    ::testing::Values(BadFrame {"Empty", "", std::nullopt}, BadFrame {"NoComma", "ping", std::nullopt},
        BadFrame {"EventOnly", R"(["ping",])", std::nullopt},
        BadFrame {"OnlyBrackets", "[[]]]", std::nullopt},
        BadFrame {"UnknownEvent", R"(["nope", {}])", unknownMessage("nope")},
        BadFrame {
            "EventNamesAreCaseSensitive", R"(["AdminCommand", {"uid":1}])", unknownMessage("AdminCommand")},
        BadFrame {
            "BlankBeforeTheEventName", R"([ "adminCommand", {"uid":1}])", unknownMessage(" adminCommand")},
        BadFrame {"PayloadIsABareWord", R"(["previewData", hello])", unparsable("previewData", " hello")},
        BadFrame {"PayloadIsAnArray", R"(["testSummary", [{"uid":4}]])",
            unparsable("testSummary", R"( [{"uid":4})")},
        BadFrame {"LoneSurrogateEscape", R"(["adminCommand", {"type":"\ud800"}])",
            unparsable("adminCommand", R"( {"type":"\ud800"})")},
        BadFrame {
            "DeeplyNested", R"(["previewData", )" + nested + "]", unparsable("previewData", " " + nested)},
        BadFrame {"AdminWithoutUidOrKnownType", R"(["adminCommand", {"type":"nope"}])",
            unsupported("passToAdmin", notFound)},
        BadFrame {"AdminUidIsQuoted", R"(["adminCommand", {"type":"nope","uid":5}])",
            unsupported("passToAdmin", 5)},
        BadFrame {
            "UidTrueIsOne", R"(["adminCommand", {"type":"nope","uid":true}])", unsupported("passToAdmin", 1)},
        BadFrame {"UidFractionIsCutTowardZero", R"(["adminCommand", {"type":"nope","uid":-7.9}])",
            unsupported("passToAdmin", -7)},
        BadFrame {"UidAsTextIsNoUid", R"(["adminCommand", {"type":"nope","uid":"7"}])",
            unsupported("passToAdmin", notFound)},
        BadFrame {"HugeUid", R"(["adminCommand", {"type":"nope","uid":1e300}])",
            unsupported("passToAdmin", notFound)},
        BadFrame {"UidBeyondSixtyFourBits",
            R"(["adminCommand", {"type":"nope","uid":184467440737095516150}])",
            unsupported("passToAdmin", notFound)},
        BadFrame {"UndecodableDeviceStatus", R"(["deviceStatus", {"type":"ready","uid":2}])",
            unsupported("deviceStatus", 2)},
        BadFrame {"MegabytePayload", R"(["adminCommand", {"type":"nope","uid":3,"pad":")" + megabyte + "\"}]",
            unsupported("passToAdmin", 3)}),
    [](const auto& info) { return info.param.name; });
