#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The pieces of a JSON text written without a JSON tree, each in the form the JSON writer gives
// it in a compact dump (so that a text made of them equals the dump of the same values). Any
// thread.

// Appends value as a JSON string. False, appending nothing, when value is no UTF-8: the writer
// refuses such a text.
[[nodiscard]] bool appendJSONString(std::string& text, std::string_view value);

// Appends value as a JSON number (shortest round-trip form, "1.0" for a whole one). False,
// appending nothing, when value is not finite: the writer refuses it.
[[nodiscard]] bool appendJSONNumber(std::string& text, double value);

void appendJSONInteger(std::string& text, std::int64_t value);

} // namespace velmora
