#pragma once

#include "viewtree/XMLElement.h"

#include <functional>
#include <string>

class UIView;

namespace velmora {

class SuggestedElementsManager;
class XMLBuilderParameter;
class XPathSelector;

// What an element of a build carries: from the view, its build parameter and its selector. Any
// thread: views are read on the main thread.
using AttributeProvider = std::function<XMLAttributeMap(
    UIView& view, const XMLBuilderParameter& parameter, const XPathSelector& xPath)>;

XMLAttributeMap basicAttributesOf(UIView& view);
XMLAttributeMap geometryAttributesOf(UIView& view);
// Every view attribute, the XPath when the build writes XPaths, then the view's controller
// information over the computed values.
XMLAttributeMap fullAttributes(
    UIView& view, const XMLBuilderParameter& parameter, const XPathSelector& xPath);
// The full set, marked suggested, for a view the manager may suggest; else the basic set.
XMLAttributeMap suggestionAttributes(
    UIView& view, const XMLBuilderParameter& parameter, const XPathSelector& xPath);
// Sets "isSuggested" and records the element's "_id" among the manager's proposable elements.
void markSuggested(XMLAttributeMap& attributes, SuggestedElementsManager& manager, UIView& view);
// The attributes query names, and "_id".
XMLAttributeMap selectorAttributes(
    UIView& view, const XMLBuilderParameter& parameter, const XPathSelector& xPath, const std::string& query);

} // namespace velmora
