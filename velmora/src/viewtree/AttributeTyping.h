#pragma once

#include <string>
#include <string_view>

namespace velmora {

// How a structure's "attributes" object holds an attribute, by the attribute's name.
enum class AttributeTyping { number, integer, truthValue, text, leftOut };

// Names outside the vocabulary are left out, as are the agent's own attributes ("_id" among them).
AttributeTyping attributeTyping(std::string_view name);

// The value of a number attribute's text: a single-precision reading, beyond the float range the
// largest finite float of that sign, because the JSON writer refuses infinities.
double singlePrecisionNumber(const std::string& text);

} // namespace velmora
