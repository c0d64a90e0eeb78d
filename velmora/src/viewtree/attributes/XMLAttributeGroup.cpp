#include "viewtree/attributes/XMLAttributeGroup.h"

#include "viewtree/walk/ViewReading.h"

#include <UIKit/UIView.h>

#include <string_view>

namespace velmora {

bool isGeometryAttribute(XMLAttribute attribute)
{
    switch (attribute) {
    case XMLAttribute::left:
    case XMLAttribute::top:
    case XMLAttribute::width:
    case XMLAttribute::height:
    case XMLAttribute::leftAbsolute:
    case XMLAttribute::topAbsolute:
        return true;
    default:
        return false;
    }
}

// isNamed(name): whether the view's exact type name is name.
template <typename IsNamed> static XMLAttributeGroup groupOf(XMLAttribute attribute, IsNamed&& isNamed)
{
    if (isGeometryAttribute(attribute))
        return XMLAttributeGroup::geometry;
    switch (attribute) {
    case XMLAttribute::fontName:
    case XMLAttribute::fontFamily:
    case XMLAttribute::fontSize:
        return XMLAttributeGroup::font;
    case XMLAttribute::text:
        // Exact names: a subclass of these host classes is read like any other view.
        return isNamed("RCTTextView") ? XMLAttributeGroup::textStorage : XMLAttributeGroup::keyValue;
    case XMLAttribute::imageHash:
        return isNamed("TVStackedImageView") ? XMLAttributeGroup::stackedImage : XMLAttributeGroup::keyValue;
    case XMLAttribute::videoState:
    case XMLAttribute::videoPosition:
    case XMLAttribute::videoDuration:
    case XMLAttribute::videoURL:
    case XMLAttribute::hasMetaData:
    case XMLAttribute::hasNavMarkers:
    case XMLAttribute::proposalURL:
        return XMLAttributeGroup::video;
    default:
        return XMLAttributeGroup::keyValue;
    }
}

XMLAttributeGroup group(XMLAttribute attribute, const UIView& view)
{
    return groupOf(attribute, [&](std::string_view name) { return view.className() == name; });
}

XMLAttributeGroup group(XMLAttribute attribute, ViewReading& reading)
{
    return groupOf(attribute, [&](std::string_view name) { return reading.classNameIs(name); });
}

} // namespace velmora
