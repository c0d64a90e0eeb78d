/*
 * Turns one selected element into a plain description; the frame and the "_id" come from its XML
 * attributes, the rest from the adapter and the caller.
 */
#include "viewtree/selection/XMLSelectionResult.h"

#include "viewtree/selection/XMLAdapter.h"

#include <Foundation/NSString.h>

#include <utility>

namespace velmora {

XMLSelectionResult::XMLSelectionResult(const XMLAdapter& node, std::int64_t totalCount,
    XMLAdapterError errorCode, std::set<std::string> parentsIds)
    : elementJSON(node.elementJSON())
    , totalCount(totalCount)
    , errorCode(errorCode)
    , parentsIds(std::move(parentsIds))
{
    // Without an element the frame stays zero and selectedId unset, while the JSON, count, error
    // code and parent ids are still filled in.
    if (!node.xml())
        return;
    const auto& attributes = node.xml()->attributes();
    elementFrame = velmora::elementFrame(attributes);
    if (const auto identifier = attributes.find("_id"); identifier != attributes.end())
        selectedId = identifier->second;
}

XMLSelectionResult XMLSelectionResult::empty(XMLAdapterError errorCode)
{
    XMLSelectionResult result;
    result.errorCode = errorCode;
    return result;
}

static double floatAttribute(const XMLAttributeMap& attributes, const char* name)
{
    const auto attribute = attributes.find(name);
    // Going through float rounds large or finely divided values: "16777217" comes back as
    // 16777216.
    return attribute == attributes.end() ? 0 : static_cast<double>(NSString::floatValue(attribute->second));
}

CGRect elementFrame(const XMLAttributeMap& attributes)
{
    return CGRect {{floatAttribute(attributes, "leftAbsolute"), floatAttribute(attributes, "topAbsolute")},
        {floatAttribute(attributes, "width"), floatAttribute(attributes, "height")}};
}

} // namespace velmora
