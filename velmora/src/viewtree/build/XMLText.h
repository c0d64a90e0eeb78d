#pragma once

#include <cstddef>
#include <string>

namespace velmora {

// A view tree's XML text as XMLElement::xmlString() writes it, with the number of element levels
// it nests (what the parser's depth limit is checked against).
struct XMLText {
    std::string text;
    std::size_t depth = 0;
};

} // namespace velmora
