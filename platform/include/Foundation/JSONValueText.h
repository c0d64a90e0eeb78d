#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The pieces of JSON text as the JSON writer writes them (nlohmann's compact dump, ensure_ascii
/// off), for text made without a JSON tree: a text made of them is the dump of the same values.
/// Any thread.

/// Appends value quoted and escaped. False, appending nothing, when value is not UTF-8.
[[nodiscard]] bool appendJSONString(std::string& text, std::string_view value);

/// Appends value in its shortest round-trip form ("1.0" for a whole one). False, appending
/// nothing, when value is not finite.
[[nodiscard]] bool appendJSONNumber(std::string& text, double value);

void appendJSONInteger(std::string& text, std::int64_t value);
void appendJSONInteger(std::string& text, std::uint64_t value);
