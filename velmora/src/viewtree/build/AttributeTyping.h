#pragma once

#include "viewtree/attributes/XMLAttribute.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

// How an element shows in a structure: a node {"_id", "attributes", "children", "nodeName",
// "nodeType" 1} (the names' order, in which the JSON writer writes them), whose "_id" is the
// element's identifier and whose "attributes" hold its other attributes by name, each typed as
// below. The structure dictionary and the structure text are both made from this description.

// How a structure's "attributes" object holds an attribute.
enum class AttributeTyping { number, integer, truthValue, text, leftOut };

// The agent's own attributes ("_id" among them) are left out, and by name also every name
// outside the vocabulary.
AttributeTyping attributeTyping(XMLAttribute attribute);
AttributeTyping attributeTyping(std::string_view name);

// An attribute's value in a structure: a single-precision number (beyond the float range the
// largest finite float of that sign, because the JSON writer refuses infinities), an integer, a
// truth value, or the text itself. The text must outlive the value.
using StructureValue = std::variant<double, std::int64_t, bool, std::string_view>;

// text typed as typing says (a text for leftOut).
StructureValue structureValue(AttributeTyping typing, std::string_view text);

} // namespace velmora
