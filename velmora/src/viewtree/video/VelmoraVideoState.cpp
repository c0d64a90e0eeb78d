/*
 * Converts a raw number to a state and a state to its word, with one table setting both the words
 * and the valid range.
 */
#include "velmora/VelmoraVideoGrabbing.h"

#include <array>

namespace velmora {

namespace {
// Indexed by the state's value.
constexpr std::array<std::string_view, 7> stateWords {
    "finished", "paused", "reversing", "playing", "error", "buffering", "undefined"};
} // namespace

std::optional<VelmoraVideoState> makeVelmoraVideoState(std::int64_t rawValue)
{
    // With seven words, 0 to 6 are states, while -1 and 7 give none.
    if (rawValue < 0 || rawValue >= static_cast<std::int64_t>(stateWords.size()))
        return std::nullopt;
    return static_cast<VelmoraVideoState>(rawValue);
}

std::string_view description(VelmoraVideoState state)
{
    // A negative value would become a very large index, so the single upper bound covers both
    // ends.
    const auto index = static_cast<std::size_t>(state);
    return index < stateWords.size() ? stateWords[index] : std::string_view {};
}

} // namespace velmora
