#pragma once

#include "viewtree/attributes/XMLAttribute.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The attribute names an XPath query refers to: after each "@", the text up to the first ",",
// "<", "=", ">", "!", "]", ")" or blank, and also the XML name (or "*") that stands right after
// it, so that "@name|@text" and "@tagInt*2" give their names. Any thread.
std::set<std::string> queryAttributeNames(std::string_view query);

// The names that are attribute names (exact, case-sensitive), in the set's order.
std::vector<XMLAttribute> xmlAttributes(const std::set<std::string>& names);

// What a selectors build reads of each view for query: the attributes it names (all view
// attributes but "imageHash" when it names "*"), then "_id".
std::vector<XMLAttribute> selectorAttributeList(std::string_view query);

} // namespace velmora
