#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// What an "info" request asks: where the app is, or the video player's state.
enum class InfoKind { location, video };

std::string_view textValue(InfoKind kind);
// The kind whose word is exactly text (case-sensitive); none for any other text.
std::optional<InfoKind> infoKind(std::string_view text);

} // namespace velmora
