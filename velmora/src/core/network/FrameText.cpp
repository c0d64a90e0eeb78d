#include "core/network/FrameText.h"

#include <algorithm>

namespace velmora {

static std::string_view trimBrackets(std::string_view text)
{
    const auto isBracket = [](char c) {
        return c == '[' || c == ']';
    };
    while (!text.empty() && isBracket(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBracket(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<Frame> parseFrame(std::string_view text)
{
    text = trimBrackets(text);
    // The first non-empty part ends at a comma; leading commas give empty parts, which are skipped.
    std::size_t start = 0;
    std::size_t comma = text.find(',', start);
    while (comma == start) {
        start = comma + 1;
        comma = text.find(',', start);
    }
    if (comma == std::string_view::npos || comma + 1 >= text.size())
        return std::nullopt;
    Frame frame;
    frame.event = std::string(text.substr(start, comma - start));
    std::erase(frame.event, '"');
    frame.payload = std::string(text.substr(comma + 1));
    return frame;
}

std::string makeFrame(std::string_view event, std::string_view payload)
{
    std::string frame;
    frame.reserve(event.size() + payload.size() + 6);
    frame += "[\"";
    frame += event;
    frame += "\", ";
    frame += payload;
    frame += ']';
    return frame;
}

} // namespace velmora
