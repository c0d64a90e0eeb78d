#pragma once

#include "viewtree/build/XMLAndStructureText.h"
#include "viewtree/build/XMLText.h"

#include <optional>

class UIView;

namespace velmora {

class XMLBuildOption;
class XMLBuilderParameter;

// The text buildXMLWrapper(view, option, parameter) gives as xmlString(), none where it gives
// none, written by the same walk straight from the views. A tree nested deeper than the parser
// takes (viewTreeDepthLimit) is written only down to that depth: the text's depth tells it. Any
// thread: the views are read in one main-thread hand-over.
std::optional<XMLText> buildXMLText(
    UIView& view, const XMLBuildOption& option, const XMLBuilderParameter& parameter);

// buildXMLText(view, XMLBuildOption::basic(), parameter) with, from the same walk, the structure
// list of that tree. Any thread.
std::optional<XMLAndStructureText> buildBasicXMLAndStructureText(
    UIView& view, const XMLBuilderParameter& parameter);

} // namespace velmora
