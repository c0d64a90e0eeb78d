#include "viewtree/xpath/UIView+XPath.h"

#include "core/RunOnMainThread.h"
#include "viewtree/attributes/UIView+CellIndexPath.h"
#include "viewtree/walk/UIView+ElementChildren.h"
#include "viewtree/xpath/UIView+CellXPath.h"
#include "viewtree/xpath/XPathSelector.h"

#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UITableViewCell.h>
#include <UIKit/UITextField.h>
#include <UIKit/UIView.h>
#include <UIKit/UIWindow.h>

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

bool isCell(const UIView& view)
{
    return view.isKindOfClass<UITableViewCell>() || view.isKindOfClass<UICollectionViewCell>();
}

// "[p1 and p2 ...]", or nothing for a view without predicates.
std::string predicateBlock(UIView& view)
{
    const auto predicates = attributes(view);
    if (predicates.empty())
        return {};
    std::string block = "[";
    for (std::size_t i = 0; i < predicates.size(); ++i) {
        if (i > 0)
            block += " and ";
        block += predicates[i];
    }
    return block + "]";
}

// The 1-based place of view among the siblings of exactly its class; none when it is the only
// one, has no superview or is not among the element children (a stack view's unarranged view).
std::optional<std::size_t> siblingIndex(UIView& view)
{
    const auto superview = runOnMainThread([&] { return view.superview(); });
    if (!superview)
        return std::nullopt;
    std::size_t count = 0;
    std::optional<std::size_t> position;
    for (const auto& sibling : elementChildren(*superview)) {
        if (!sibling->isSameClassAs(view))
            continue;
        ++count;
        if (sibling.get() == &view)
            position = count;
    }
    if (count == 1)
        return std::nullopt;
    return position;
}

std::shared_ptr<XPathSelector> identifierStep(
    UIView& view, const std::string& identifier, const XPathSelector& parent)
{
    const std::string step = view.className() + "[" + accessibilityIdentifierTest(identifier) + "]";
    const auto& components = parent.components();
    const auto cellStep = std::find_if(components.rbegin(), components.rend(),
        [](const std::string& component) { return component.find("@index") != std::string::npos; });
    const std::string path = cellStep != components.rend() ? "//*/" + *cellStep + "//" + step : "//*/" + step;
    return std::make_shared<XPathSelector>(path, std::vector<std::string> {"//*", "/" + step});
}

std::shared_ptr<XPathSelector> positionalStep(UIView& view, const XPathSelector& parent)
{
    std::string step = view.className();
    if (const auto index = siblingIndex(view))
        step += "[" + std::to_string(*index) + "]";
    std::string path = parent.path().find("[@") != std::string::npos ? parent.path() : parent.visiblePath();
    path += "/" + step;
    auto components = parent.components();
    components.push_back("/" + step);
    return std::make_shared<XPathSelector>(path, std::move(components));
}

std::shared_ptr<XPathSelector> viewStep(UIView& view, const XPathSelector& parent)
{
    if (const auto identifier = runOnMainThread([&] { return view.accessibilityIdentifier(); }))
        return identifierStep(view, *identifier, parent);
    if (const std::string block = predicateBlock(view); !block.empty())
        return cellXPath(view, block, parent);
    return positionalStep(view, parent);
}

} // namespace

std::vector<std::string> attributes(UIView& view)
{
    std::vector<std::string> predicates;
    if (const int tag = runOnMainThread([&] { return view.tag(); }); tag >= 1)
        predicates.push_back("@tagInt = " + std::to_string(tag));
    if (auto* field = dynamic_cast<UITextField*>(&view)) {
        const UIKeyboardType keyboard = runOnMainThread([&] { return field->keyboardType(); });
        predicates.push_back("@keyboard = " + std::to_string(keyboard));
    }
    if (isCell(view)) {
        const auto tests = cellAttributeTests(view, cellIndexPath(view));
        predicates.insert(predicates.end(), tests.begin(), tests.end());
    }
    return predicates;
}

std::shared_ptr<XPathSelector> generateCleverXPathWithParent(UIView& view, const XPathSelector& parent)
{
    if (view.isKindOfClass<UIWindow>() && parent.components().empty()) {
        const std::string step = "/" + view.className();
        return std::make_shared<XPathSelector>(step, std::vector<std::string> {step});
    }
    if (isCell(view)) {
        if (const std::string block = predicateBlock(view); !block.empty())
            return cellXPath(view, block, parent);
    }
    return viewStep(view, parent);
}

} // namespace velmora
