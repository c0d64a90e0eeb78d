#include "viewtree/XMLAttributeGroup.h"

#include "viewtree/UIView+ReadingScope.h"

#include <UIKit/UIView.h>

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

XMLAttributeGroup group(XMLAttribute attribute, const UIView& view)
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
        return viewClassNameIs(view, "RCTTextView") ? XMLAttributeGroup::textStorage
                                                    : XMLAttributeGroup::keyValue;
    case XMLAttribute::imageHash:
        return viewClassNameIs(view, "TVStackedImageView") ? XMLAttributeGroup::stackedImage
                                                           : XMLAttributeGroup::keyValue;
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

} // namespace velmora
