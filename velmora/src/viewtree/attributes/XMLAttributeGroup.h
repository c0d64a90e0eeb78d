#pragma once

#include "viewtree/attributes/XMLAttribute.h"

class UIView;

namespace velmora {

class ViewReading;

// How an attribute's value is read from a view; the numbers are the groups' own.
enum class XMLAttributeGroup {
    keyValue = 0,
    font = 1,
    geometry = 2,
    textStorage = 3,
    stackedImage = 4,
    video = 5,
};

// The group of attribute for view. Only "text" and "imageHash" depend on the view, and only on
// its exact type name. Any thread.
XMLAttributeGroup group(XMLAttribute attribute, const UIView& view);
// The same, with the type name the reading has worked out.
XMLAttributeGroup group(XMLAttribute attribute, ViewReading& reading);

// Whether attribute is of the geometry group, whose values are number texts, for every view.
bool isGeometryAttribute(XMLAttribute attribute);

} // namespace velmora
