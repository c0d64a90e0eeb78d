#include "viewtree/UIView+XML.h"

#include "core/RunOnMainThread.h"
#include "core/presenter/OverlayView.h"
#include "viewtree/NullXPathSelector.h"
#include "viewtree/QueryAttributeNames.h"
#include "viewtree/UIView+AttributeValue.h"
#include "viewtree/UIView+ElementChildren.h"
#include "viewtree/UIView+Identifier.h"
#include "viewtree/UIView+ReadingScope.h"
#include "viewtree/UIView+XPath.h"
#include "viewtree/XMLAdapter.h"
#include "viewtree/XMLBuildOption.h"
#include "viewtree/XMLBuilderParameter.h"

#include <Foundation/NSString.h>
#include <Foundation/NSThread.h>
#include <UIKit/UIView.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

static AttributeProvider attributeProvider(const XMLBuildOption& option)
{
    switch (option.optionCase()) {
    case XMLBuildOption::Case::basic:
        return [](UIView& view, const XMLBuilderParameter&, const XPathSelector&) {
            return basicAttributesOf(view);
        };
    case XMLBuildOption::Case::geometry:
        return [](UIView& view, const XMLBuilderParameter&, const XPathSelector&) {
            return geometryAttributesOf(view);
        };
    case XMLBuildOption::Case::element:
    case XMLBuildOption::Case::full:
        return fullAttributes;
    case XMLBuildOption::Case::suggestions:
        return suggestionAttributes;
    case XMLBuildOption::Case::selectors:
        // The query is read once per build, not once per view.
        return [attributes = selectorAttributeList(option.query())](
                   UIView& view, const XMLBuilderParameter&, const XPathSelector&) {
            return attributeValues(view, attributes);
        };
    }
    return fullAttributes;
}

bool isPresentingView(UIView& view, const XMLBuilderParameter& parameter)
{
    const auto* entry = parameter.controllerEntry(velmoraIdentifier(view));
    if (!entry || entry->empty())
        return false;
    const auto presenting = entry->find("isPresentingView");
    return presenting != entry->end() && NSString::boolValue(presenting->second);
}

std::optional<XMLWrapper> buildXMLWrapper(
    UIView& view, const XMLBuildOption& option, const XMLBuilderParameter& parameter)
{
    if (isPresentingView(view, parameter))
        return std::nullopt;
    return buildXMLNode(view, parameter.adjusted(option), attributeProvider(option));
}

static const std::shared_ptr<const XPathSelector>& emptySelector()
{
    static const std::shared_ptr<const XPathSelector> selector = std::make_shared<NullXPathSelector>();
    return selector;
}

std::optional<XMLWrapper> buildXMLNode(
    UIView& view, const XMLBuilderParameter& parameter, const AttributeProvider& attributeProvider)
{
    // Every read below is a UIKit read: one hand-over for the whole subtree instead of several
    // per view. The reads and their order are the same, so is the tree.
    if (!NSThread::isMainThread())
        return runOnMainThread([&] { return buildXMLNode(view, parameter, attributeProvider); });

    if (dynamic_cast<const OverlayView*>(&view))
        return std::nullopt;
    std::shared_ptr<const XPathSelector> selector = parameter.includingXPath()
        ? std::shared_ptr<const XPathSelector>(generateCleverXPathWithParent(view, *parameter.parentXPath()))
        : emptySelector();
    auto element
        = std::make_shared<XMLElement>(view.className(), attributeProvider(view, parameter, *selector));
    auto adapter = std::make_shared<XMLAdapter>(std::move(element));
    if (parameter.includingNodes()) {
        const auto childParameter = parameter.childParameter(view, selector);
        std::vector<std::shared_ptr<XMLAdapter>> children;
        for (const auto& child : elementChildren(view))
            if (auto wrapper = buildXMLNode(*child, *childParameter, attributeProvider))
                children.push_back(wrapper->xml());
        adapter->addChildren(std::move(children));
    }
    return XMLWrapper(std::move(adapter));
}

XMLAttributeMap attributeValues(UIView& view, std::span<const XMLAttribute> attributes)
{
    // On main nothing changes the view between these reads: "name", "flag" and the video
    // attributes share one player-layer search, "name" and the groups one class name.
    std::optional<ViewReadingScope> readingScope;
    if (NSThread::isMainThread())
        readingScope.emplace(view);
    XMLAttributeMap values;
    for (const auto attribute : attributes) {
        std::string name(rawValue(attribute));
        if (values.count(name))
            continue;
        if (auto value = attributeValue(view, attribute))
            values.emplace(std::move(name), std::move(*value));
    }
    return values;
}

} // namespace velmora
