#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A wire frame's two parts: the event name, its quotes removed, and the payload text as it came.
struct Frame {
    std::string event;
    std::string payload;
};

// Reads a frame's text: every "[" and "]" trimmed from both ends, then split at the first comma
// (empty parts dropped, so a leading comma is skipped). None for a frame without two parts.
std::optional<Frame> parseFrame(std::string_view text);

// "[" + quoted event + ", " + payload + "]"; the event is not escaped.
std::string makeFrame(std::string_view event, std::string_view payload);

} // namespace velmora
