/*
 * Supplies the attributes of each element in a build. XMLBuildReader picks its provider once, from
 * the option, and the walk then reads a view, enters its children and leaves them again. A stack
 * of parameters follows that path: its top belongs to the level being read and carries the manager
 * and the parent's selector down. The free functions do the reading and build on each other, the
 * suggestion set falling back to the basic one or extending the full one.
 */
#include "viewtree/build/XMLAttributeProviders.h"

#include "viewtree/attributes/UIView+AttributeValue.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/attributes/XMLAttributeLists.h"
#include "viewtree/attributes/XMLTextEncoding.h"
#include "viewtree/build/QueryAttributeNames.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLBuilderParameter.h"
#include "viewtree/suggestions/SuggestedElementsManager.h"
#include "viewtree/suggestions/UIView+SuggestableElements.h"
#include "viewtree/walk/ElementAttributes.h"
#include "viewtree/walk/ViewReading.h"
#include "viewtree/xpath/NullXPathSelector.h"
#include "viewtree/xpath/UIView+XPath.h"
#include "viewtree/xpath/XPathSelector.h"

namespace velmora {

void attributeValues(ViewReading& reading, std::span<const XMLAttribute> list, ElementAttributes& attributes)
{
    for (const auto attribute : list) {
        // Skipping here keeps the first value of a name listed twice and saves reading the view
        // again for it.
        if (attributes.has(attribute))
            continue;
        attributes.write(
            attribute, [&](std::string& value) { return attributeValue(reading, attribute, value); });
    }
}

void basicAttributesOf(ViewReading& reading, ElementAttributes& attributes)
{
    attributeValues(reading, velmora::basicAttributes, attributes);
}

void geometryAttributesOf(ViewReading& reading, ElementAttributes& attributes)
{
    attributeValues(reading, velmora::geometryAttributes, attributes);
}

// The order matters: the controller entry is set last so that its values win over those computed
// from the view. The entry is looked up by the view's identifier, and names outside the attribute
// vocabulary are passed over.
void fullAttributes(ViewReading& reading, const XMLBuilderParameter& parameter, const XPathSelector& xPath,
    ElementAttributes& attributes)
{
    attributeValues(reading, viewAttributes, attributes);
    if (parameter.includingXPath())
        attributes.set(XMLAttribute::xpath, xmlAttributeEncoded(xPath.path()));
    // The controller information's names ("title", "isPresentingView", "name") are all of the
    // vocabulary.
    if (const auto* entry = parameter.controllerEntry(velmoraIdentifier(reading.view())))
        for (const auto& [name, value] : *entry)
            if (const auto attribute = fromRawValue<XMLAttribute>(name))
                attributes.set(*attribute, value);
}

void suggestionAttributes(ViewReading& reading, const XMLBuilderParameter& parameter,
    const XPathSelector& xPath, ElementAttributes& attributes)
{
    const auto& manager = parameter.manager();
    // Without a manager, or for a view it may not suggest, the element gets the basic set and no
    // mark.
    if (!manager || !canBeSuggestedBy(reading.view(), *manager))
        return basicAttributesOf(reading, attributes);
    fullAttributes(reading, parameter, xPath, attributes);
    markSuggested(attributes, *manager);
}

void markSuggested(ElementAttributes& attributes, SuggestedElementsManager& manager)
{
    attributes.set(XMLAttribute::isSuggested, "true");
    // An element without an identifier is still marked, but nothing is recorded for it.
    if (const auto* identifier = attributes.find(XMLAttribute::identifier))
        manager.proposableElements.insert(*identifier);
}

// One shared instance for all builds, so views whose XPath is not needed cost no allocation.
static const std::shared_ptr<const XPathSelector>& emptySelector()
{
    static const std::shared_ptr<const XPathSelector> selector = std::make_shared<NullXPathSelector>();
    return selector;
}

XMLBuildReader::XMLBuildReader(const XMLBuildOption& option, const XMLBuilderParameter& parameter)
    : selector_(emptySelector())
{
    switch (option.optionCase()) {
    case XMLBuildOption::Case::basic:
        provider_ = Provider::list;
        list_.assign(velmora::basicAttributes.begin(), velmora::basicAttributes.end());
        break;
    case XMLBuildOption::Case::geometry:
        provider_ = Provider::list;
        list_.assign(velmora::geometryAttributes.begin(), velmora::geometryAttributes.end());
        break;
    case XMLBuildOption::Case::selectors:
        // The query is read once per build, not once per view.
        provider_ = Provider::list;
        list_ = selectorAttributeList(option.query());
        break;
    // Both read the same attributes; they differ in the walk, whose rules stop at the start view
    // for the element option.
    case XMLBuildOption::Case::element:
    case XMLBuildOption::Case::full:
        provider_ = Provider::full;
        break;
    case XMLBuildOption::Case::suggestions:
        provider_ = Provider::suggestions;
        break;
    }
    // The bottom of the stack, never popped while enter and leave calls are paired, so back() is
    // valid during the whole walk.
    parameters_.push_back(std::make_shared<const XMLBuilderParameter>(parameter.adjusted(option)));
    // Decided once from the root: with neither XPaths nor a manager there, all levels share the
    // root's parameter and the stack stays at one entry.
    hasParameterByLevel_ = parameters_.back()->includingXPath() || parameters_.back()->manager();
}

XMLBuildReader::~XMLBuildReader() = default;

void XMLBuildReader::readAttributes(ViewReading& reading, ElementAttributes& attributes)
{
    const auto& parameter = *parameters_.back();
    // Only suggested elements carry their XPath, and a view whose level has no manager can
    // neither be suggested nor have a suggested view below it: its XPath would never be read.
    const bool isXPathUsed = parameter.includingXPath() && parameter.manager();
    // Both conditions are needed: with XPaths on but no manager at this level, the view gets the
    // empty selector. The result is kept as a member because enterChildren passes it on to the
    // next level.
    selector_ = isXPathUsed ? std::shared_ptr<const XPathSelector>(
                    generateCleverXPathWithParent(reading.view(), *parameter.parentXPath()))
                            : emptySelector();
    switch (provider_) {
    case Provider::list:
        return attributeValues(reading, list_, attributes);
    case Provider::full:
        return fullAttributes(reading, parameter, *selector_, attributes);
    case Provider::suggestions:
        return suggestionAttributes(reading, parameter, *selector_, attributes);
    }
}

// Must follow readAttributes of the same view, before a child is read, since each read replaces
// selector_. Reading A and entering its children pushes a parameter made with A's selector;
// reading child B then starts from that parameter and overwrites the member.
void XMLBuildReader::enterChildren(ViewReading& reading)
{
    if (hasParameterByLevel_)
        parameters_.push_back(parameters_.back()->childParameter(reading.view(), selector_));
}

void XMLBuildReader::leaveChildren()
{
    // The same test as in enterChildren, on a flag fixed at construction, keeps pushes and pops in
    // balance: the stack holds one entry at the start view, two at its children, and one again
    // after leaving them.
    if (hasParameterByLevel_)
        parameters_.pop_back();
}

} // namespace velmora
