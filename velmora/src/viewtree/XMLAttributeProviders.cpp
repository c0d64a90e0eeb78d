#include "viewtree/XMLAttributeProviders.h"

#include "viewtree/QueryAttributeNames.h"
#include "viewtree/SuggestedElementsManager.h"
#include "viewtree/UIView+Identifier.h"
#include "viewtree/UIView+SuggestableElements.h"
#include "viewtree/UIView+XML.h"
#include "viewtree/XMLAttributeLists.h"
#include "viewtree/XMLBuilderParameter.h"
#include "viewtree/XMLTextEncoding.h"
#include "viewtree/XPathSelector.h"

namespace velmora {

XMLAttributeMap basicAttributesOf(UIView& view)
{
    return attributeValues(view, velmora::basicAttributes);
}

XMLAttributeMap geometryAttributesOf(UIView& view)
{
    return attributeValues(view, velmora::geometryAttributes);
}

XMLAttributeMap fullAttributes(UIView& view, const XMLBuilderParameter& parameter, const XPathSelector& xPath)
{
    auto attributes = attributeValues(view, viewAttributes);
    if (parameter.includingXPath())
        attributes["XPath"] = xmlAttributeEncoded(xPath.path());
    if (const auto* entry = parameter.controllerEntry(velmoraIdentifier(view)))
        for (const auto& [name, value] : *entry)
            attributes[name] = value;
    return attributes;
}

XMLAttributeMap suggestionAttributes(
    UIView& view, const XMLBuilderParameter& parameter, const XPathSelector& xPath)
{
    const auto& manager = parameter.manager();
    if (!manager || !canBeSuggestedBy(view, *manager))
        return basicAttributesOf(view);
    auto attributes = fullAttributes(view, parameter, xPath);
    markSuggested(attributes, *manager, view);
    return attributes;
}

void markSuggested(XMLAttributeMap& attributes, SuggestedElementsManager& manager, UIView&)
{
    attributes["isSuggested"] = "true";
    if (const auto identifier = attributes.find("_id"); identifier != attributes.end())
        manager.proposableElements.insert(identifier->second);
}

XMLAttributeMap selectorAttributes(
    UIView& view, const XMLBuilderParameter&, const XPathSelector&, const std::string& query)
{
    return attributeValues(view, selectorAttributeList(query));
}

} // namespace velmora
