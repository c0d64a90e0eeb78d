#pragma once

#include "core/JSONObject.h"
#include "viewtree/attributes/XMLAttribute.h"
#include "viewtree/build/XMLElement.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora {

// The structure dictionary of element and everything below it: "nodeName", "nodeType" 1, "_id",
// the typed "attributes" and the "children" in order. Nothing is cached.
JSONObject dictionaryRepresentation(const XMLElement& element);

// The attributes whose names are in the vocabulary, in the map's order, each with its case.
std::vector<std::pair<XMLAttribute, std::string>> attributePairs(const XMLAttributeMap& attributes);

// The "attributes" object of a structure dictionary: numbers, integers, truth values and texts
// by name, without the attributes that serve the agent alone.
JSONObject typedAttributes(const XMLAttributeMap& attributes);

} // namespace velmora
