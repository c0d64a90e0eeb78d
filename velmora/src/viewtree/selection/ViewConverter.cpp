#include "viewtree/selection/ViewConverter.h"

#include "core/RunOnMainThread.h"
#include "viewtree/attributes/XMLTextEncoding.h"
#include "viewtree/build/NullViewXMLParameterInfo.h"
#include "viewtree/build/UIView+Lookup.h"
#include "viewtree/build/UIView+XML.h"
#include "viewtree/build/ViewConverter+BuildXML.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/selection/XMLAdapter.h"
#include "viewtree/xpath/NullXPathSelector.h"
#include "viewtree/xpath/XPathQueries.h"
#include "viewtree/xpath/XPathSelector.h"

#include <UIKit/UIView.h>
#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

#include <limits>

namespace velmora {

namespace {

// The stacking offset keeps counting past the ends of the stack, but never wraps and never
// reaches NotFound, which means "not set".
std::int64_t movedOffset(std::int64_t offset, std::int64_t by)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = NotFound - 1;
    if (by > 0 && offset > highest - by)
        return highest;
    if (by < 0 && offset < lowest - by)
        return lowest;
    return offset + by;
}

} // namespace

std::optional<StructureJSON> ViewConverter::buildStructure(UIView& view) const
{
    return velmora::buildStructure(*this, view);
}

std::shared_ptr<XMLAdapter> ViewConverter::buildXML(UIView& from, const XMLBuildOption& option,
    const std::shared_ptr<SuggestedElementsManager>& suggestedManager) const
{
    return velmora::buildXML(*this, from, option, suggestedManager);
}

std::shared_ptr<UIViewController> ViewConverter::rootViewController(const std::shared_ptr<UIWindow>& of) const
{
    if (!of)
        return nullptr;
    return runOnMainThread([&] { return of->rootViewController(); });
}

XMLSelectionResult ViewConverter::lastSelection(const std::vector<XMLSelectionResult>& in)
{
    return in.empty() ? XMLSelectionResult() : in.back();
}

void ViewConverter::beginSelection()
{
    zAxisOffset = NotFound;
    anchorSelectionPoint = CGPointZero;
}

void ViewConverter::endSelection(const XMLSelectionResult& result)
{
    if (!result.elementJSON)
        return;
    selectedElementId = result.selectedId;
    zAxisOffset = NotFound;
    const CGRect& frame = result.elementFrame;
    anchorSelectionPoint
        = CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
}

XMLSelectionResult ViewConverter::selectElementById(
    const std::string& byId, const std::shared_ptr<UIView>& root, bool includingXPath) const
{
    if (!root)
        return {};
    const auto parent = includingXPath ? std::make_shared<const NullXPathSelector>() : nullptr;
    const auto found = findView(root, byId, parent);
    if (!found.view)
        return {};
    const auto wrapper = buildXMLWrapper(*found.view, XMLBuildOption::element(), NullViewXMLParameterInfo());
    if (!wrapper || !wrapper->xml())
        return {};
    const auto& adapter = wrapper->xml();
    if (includingXPath && found.selector && adapter->xml())
        adapter->xml()->setAttribute("XPath", xmlAttributeEncoded(found.selector->path()));
    return XMLSelectionResult(*adapter, 1, XMLAdapterError::noError, ancestorIds(*found.view));
}

XMLSelectionResult ViewConverter::selectElementById(
    const std::string& byId, const std::shared_ptr<UIView>& root)
{
    beginSelection();
    auto result = selectElementById(byId, root, true);
    endSelection(result);
    return result;
}

XMLSelectionResult ViewConverter::evaluate(const std::string& xPath, const XMLBuildOption& option,
    const std::shared_ptr<UIView>& root, std::optional<std::int64_t> index) const
{
    if (!root)
        return {};
    const auto tree = buildXMLForEvaluation(*this, *root, option);
    if (!tree)
        return {};
    // Only the hit asked for is described.
    auto hit = tree->evaluateOne(
        xPathWithDescendantPrefix(xPath), [&](std::size_t count) -> std::optional<std::size_t> {
            if (!index)
                return 0;
            if (*index < 0 || static_cast<std::uint64_t>(*index) >= count)
                return std::nullopt;
            return static_cast<std::size_t>(*index);
        });
    return hit ? std::move(*hit) : XMLSelectionResult();
}

XMLSelectionResult ViewConverter::selectElement(
    const std::string& byXPath, const std::shared_ptr<UIView>& root, std::optional<std::int64_t> index)
{
    beginSelection();
    const auto first = evaluate(byXPath, XMLBuildOption::selectors(byXPath), root, index);
    if (!first.selectedId) {
        // A hit without identifier (not an element) was found but cannot be described: nothing
        // selected, unless the query itself failed.
        return first.errorCode == XMLAdapterError::invalidXPath ? first : XMLSelectionResult();
    }
    auto result = selectElementById(*first.selectedId, root, false);
    endSelection(result);
    result.totalCount = first.totalCount;
    return result;
}

XMLSelectionResult ViewConverter::topmostElement(CGPoint at, UIView& root) const
{
    const auto tree = buildXMLForEvaluation(*this, root, XMLBuildOption::geometry());
    if (!tree)
        return {};
    auto topmost = tree->evaluateOne(xPathWithDescendantPrefix(pointQuery(at.x, at.y)),
        [](std::size_t count) { return count == 0 ? std::nullopt : std::optional(count - 1); });
    return topmost ? std::move(*topmost) : XMLSelectionResult();
}

XMLSelectionResult ViewConverter::selectElement(CGPoint at, const std::shared_ptr<UIView>& root)
{
    beginSelection();
    if (!root)
        return {};
    // The evaluation's document goes before the lookup: freed while it is still in the cache,
    // and not held through the second walk.
    const auto last = topmostElement(at, *root);
    if (!last.selectedId)
        return {};
    auto result = selectElementById(*last.selectedId, root, true);
    endSelection(result);
    result.totalCount = last.totalCount;
    return result;
}

XMLSelectionResult ViewConverter::selectVideoPlayer(const std::shared_ptr<UIView>& root)
{
    beginSelection();
    if (!root)
        return {};
    const auto tree = buildXMLForEvaluation(*this, *root, XMLBuildOption::basic());
    if (!tree)
        return {};
    const auto first = tree->evaluateOne(xPathWithDescendantPrefix("//*[@name = \"VideoPlayer\"]"),
        [](std::size_t count) { return count == 0 ? std::nullopt : std::optional<std::size_t>(0); });
    if (!first || !first->selectedId)
        return {};
    const auto found = findView(root, *first->selectedId);
    if (!found.view)
        return {};
    const auto element = buildXML(*found.view, XMLBuildOption::element(), nullptr);
    if (!element)
        return {};
    XMLSelectionResult result(*element, 1, XMLAdapterError::noError, ancestorIds(*found.view));
    endSelection(result);
    return result;
}

std::optional<std::string> ViewConverter::shiftedElementId(std::int64_t by, UIView& root)
{
    const auto tree = buildXMLForEvaluation(*this, root, XMLBuildOption::geometry());
    if (!tree)
        return std::nullopt;
    const auto stack = pointQuery(anchorSelectionPoint.x, anchorSelectionPoint.y);
    if (zAxisOffset == NotFound) {
        const auto above = tree->elementNodeOffset(*selectedElementId, stack);
        if (above == NotFound)
            return std::nullopt;
        zAxisOffset = -above;
    }
    const auto before = zAxisOffset;
    zAxisOffset = movedOffset(zAxisOffset, by);
    // The document parsed for the offset is the same tree's: parsed once.
    const auto shifted = tree->shiftNode(stack, zAxisOffset, tree->hasTempXMLDocument());
    if (!shifted.elementJSON)
        zAxisOffset = before;
    return shifted.selectedId.value_or(*selectedElementId);
}

XMLSelectionResult ViewConverter::shiftSelection(std::int64_t by, const std::shared_ptr<UIView>& root)
{
    if (!selectedElementId || !root)
        return {};
    // As for a point: the document is gone before the lookup.
    const auto target = shiftedElementId(by, *root);
    if (!target)
        return {};
    return selectElementById(*target, root, true);
}

} // namespace velmora
