#include "viewtree/build/AttributeTyping.h"

#include "viewtree/attributes/XMLAttributeGroup.h"

#include <Foundation/NSString.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <unordered_map>

namespace velmora {

static AttributeTyping typing(XMLAttribute attribute)
{
    if (isGeometryAttribute(attribute))
        return AttributeTyping::number;
    switch (attribute) {
    case XMLAttribute::alpha:
    case XMLAttribute::fontSize:
        return AttributeTyping::number;
    case XMLAttribute::segmentsCount:
    case XMLAttribute::tagInt:
    case XMLAttribute::flag:
    case XMLAttribute::videoPosition:
    case XMLAttribute::videoDuration:
        return AttributeTyping::integer;
    case XMLAttribute::isFocused:
    case XMLAttribute::isOpaque:
    case XMLAttribute::isEnabled:
    case XMLAttribute::hasMetaData:
    case XMLAttribute::hasNavMarkers:
        return AttributeTyping::truthValue;
    case XMLAttribute::isSuggested:
    case XMLAttribute::identifier:
    case XMLAttribute::reuseId:
    case XMLAttribute::keyboard:
    case XMLAttribute::xpath:
    case XMLAttribute::sceneTitle:
    case XMLAttribute::isPresentingView:
        return AttributeTyping::leftOut;
    default:
        return AttributeTyping::text;
    }
}

AttributeTyping attributeTyping(XMLAttribute attribute)
{
    static const auto typings = [] {
        std::array<AttributeTyping, allXMLAttributes.size()> byCase {};
        for (const auto attribute : allXMLAttributes)
            byCase[static_cast<std::size_t>(attribute)] = typing(attribute);
        return byCase;
    }();
    return typings[static_cast<std::size_t>(attribute)];
}

// A structure of many elements looks up each of their names: one hash look-up each.
AttributeTyping attributeTyping(std::string_view name)
{
    static const std::unordered_map<std::string_view, AttributeTyping> typings = [] {
        std::unordered_map<std::string_view, AttributeTyping> byName;
        for (const auto& [attribute, attributeName] : RawValues<XMLAttribute>::table)
            byName.emplace(attributeName, typing(attribute));
        return byName;
    }();
    const auto found = typings.find(name);
    return found != typings.end() ? found->second : AttributeTyping::leftOut;
}

StructureValue structureValue(AttributeTyping typing, std::string_view text)
{
    switch (typing) {
    case AttributeTyping::number: {
        const float value = NSString::floatValue(text);
        if (std::isinf(value))
            return std::copysign(
                static_cast<double>(std::numeric_limits<float>::max()), static_cast<double>(value));
        return static_cast<double>(value);
    }
    case AttributeTyping::integer:
        return NSString::integerValue(text);
    case AttributeTyping::truthValue:
        return NSString::boolValue(text);
    case AttributeTyping::text:
    case AttributeTyping::leftOut:
        break;
    }
    return text;
}

} // namespace velmora
