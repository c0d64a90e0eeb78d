#pragma once

#include <Foundation/NSJSONSerialization.h>

#include <cstddef>

namespace velmora {

// The deepest view tree, in element levels, that libxml2 parses whole: it stops below 256 open
// elements.
inline constexpr std::size_t viewTreeDepthLimit = 256;

// The deepest view tree whose structure dictionary can be sent: each element nests two JSON
// levels (the node, then its "attributes" and "children"), and a reply holds the structure two
// levels down (its object, the "structure" array), within the JSON writer's limit.
inline constexpr std::size_t structureDepthLimit = (NSJSONSerialization::maximumNestingDepth - 2) / 2;

} // namespace velmora
