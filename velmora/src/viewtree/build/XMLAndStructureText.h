#pragma once

#include "viewtree/build/XMLText.h"

#include <optional>
#include <string>

namespace velmora {

// A basic view tree's XML text and its structure list, [node object], as the JSON writer writes
// the structure dictionary of that tree; written in one walk.
struct XMLAndStructureText {
    XMLText xml;
    // None when a value of the tree is one the JSON writer refuses.
    std::optional<std::string> structureList;
};

} // namespace velmora
