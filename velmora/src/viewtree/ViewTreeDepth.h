#pragma once

#include <cstddef>

namespace velmora {

// The deepest view tree, in element levels, that can be answered whole: libxml2 stops parsing
// below 256 open elements, and a structure dictionary nests two JSON levels per element, within
// the JSON writer's 512.
inline constexpr std::size_t viewTreeDepthLimit = 256;

} // namespace velmora
