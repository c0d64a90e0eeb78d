// The text of one inbound frame, as the WebSocket manager reads it: brackets trimmed, split into
// event and payload, the event looked up, the payload read as JSON, and the error replies that
// a bad frame gets.

#include "support/FuzzExpectation.h"
#include "support/MessageBuildingLogger.h"

#include "core/ValidUTF8.h"
#include "core/commands/CommandType.h"
#include "core/commands/ErrorResponse.h"
#include "core/commands/NotFound.h"
#include "core/commands/SocketCmdError.h"
#include "core/network/FrameText.h"

#include <Foundation/JSONNumbers.h>
#include <Foundation/NSJSONSerialization.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace velmora;

namespace {

bool isUTF8(const std::string& text)
{
    return validUTF8(text) == text;
}

// What the manager sends for an event it does not know or a payload it cannot read: always
// sendable when the texts it quotes are UTF-8.
void checkErrorReply(SocketCmdError error, const std::string& message)
{
    const JSONObject reply = errorResponse(error, NotFound, JSONObject {{"message", message}});
    if (isUTF8(message))
        fuzzExpect(NSJSONSerialization::isValidJSONObject(reply), "an error reply can be sent");
}

void checkPayload(const std::string& payload)
{
    const auto json = NSJSONSerialization::JSONObjectWithData(payload);
    if (!json) {
        checkErrorReply(SocketCmdError::invalidFeedData, "Can't parse to JSON " + payload);
        return;
    }
    // What was read can be written, and reads back as the same value.
    const auto written = NSJSONSerialization::dataWithJSONObject(*json);
    fuzzExpect(written.has_value(), "a value read from a payload can be written");
    const auto reread = NSJSONSerialization::JSONObjectWithData(*written);
    fuzzExpect(reread.has_value() && *reread == *json, "a written payload reads back the same");
    if (!json->is_object())
        return;
    fuzzExpect(NSJSONSerialization::isValidJSONObject(*json), "an object read can be sent back");
    if (const auto uid = json->find("uid"); uid != json->end())
        (void)truncatedIntegerValue(*uid);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool loggerInstalled = MessageBuildingLogger::install();
    (void)loggerInstalled;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto frame = parseFrame(text);
    if (!frame)
        return 0;
    fuzzExpect(frame->event.find('"') == std::string::npos, "the event has no quotes");
    fuzzExpect(!frame->payload.empty() && frame->payload.size() < size, "the payload is a part of the text");
    if (frame->event == "ping") {
        // The pong carries the payload unchanged.
        const std::string pong = makeFrame("pong", frame->payload);
        fuzzExpect(pong.ends_with(frame->payload + "]"), "the pong ends with the ping's payload");
        return 0;
    }
    if (!fromRawValue<CommandType>(frame->event)) {
        checkErrorReply(
            SocketCmdError::invalidType, "WebSocket can't handle unknown message \u2013 " + frame->event);
        return 0;
    }
    checkPayload(frame->payload);
    return 0;
}
