#pragma once

#include "viewtree/XMLAttribute.h"
#include "viewtree/XMLAttributeProviders.h"
#include "viewtree/XMLElement.h"
#include "viewtree/XMLWrapper.h"

#include <optional>
#include <span>

class UIView;

namespace velmora {

class XMLBuildOption;
class XMLBuilderParameter;

// The element of view and, unless the option is element, of everything below it; none when view
// is left out: the overlay's root, or the first view of a build whose controller presents
// another. Any thread: off the main thread, each subtree is built in one main-thread hand-over.
std::optional<XMLWrapper> buildXMLWrapper(
    UIView& view, const XMLBuildOption& option, const XMLBuilderParameter& parameter);

// Whether the controller information marks view's controller as presenting another.
bool isPresentingView(UIView& view, const XMLBuilderParameter& parameter);

// The recursive step: view's element with the provider's attributes, then its children's.
std::optional<XMLWrapper> buildXMLNode(
    UIView& view, const XMLBuilderParameter& parameter, const AttributeProvider& attributeProvider);

// The values view has of attributes, by name; attributes without value are left out, and a name
// that stands twice keeps its first value. Any thread: read on the main thread.
XMLAttributeMap attributeValues(UIView& view, std::span<const XMLAttribute> attributes);

} // namespace velmora
