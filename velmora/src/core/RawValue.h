#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// Text-valued enumerations: each specialises RawValues<E> with `table`, an array of
// {case, text} pairs, and gets rawValue()/fromRawValue<E>() from it.
template <typename E> struct RawValues;

template <typename E> std::string_view rawValue(E value)
{
    for (const auto& [entry, text] : RawValues<E>::table) {
        if (entry == value)
            return text;
    }
    return {};
}

// Exact, case-sensitive match with one of the texts; anything else gives none.
template <typename E> std::optional<E> fromRawValue(std::string_view text)
{
    for (const auto& [entry, entryText] : RawValues<E>::table) {
        if (entryText == text)
            return entry;
    }
    return std::nullopt;
}

} // namespace velmora
