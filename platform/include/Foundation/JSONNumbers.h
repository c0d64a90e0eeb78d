#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

/// A JSON number or boolean as a 64-bit integer: a boolean gives 0 or 1, an integer itself and
/// a floating value its whole part, cut toward zero (-2.9 gives -2). None for a floating value
/// outside the 64-bit range or NaN, an unsigned value above INT64_MAX, and every other kind of
/// value, texts included. Any thread.
std::optional<std::int64_t> truncatedIntegerValue(const nlohmann::json& value);
