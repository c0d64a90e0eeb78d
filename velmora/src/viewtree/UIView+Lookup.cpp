#include "viewtree/UIView+Lookup.h"

#include "core/RunOnMainThread.h"
#include "viewtree/UIView+ElementChildren.h"
#include "viewtree/UIView+Identifier.h"
#include "viewtree/UIView+XPath.h"
#include "viewtree/XPathSelector.h"

#include <UIKit/UIView.h>

#include <vector>

namespace velmora {

FoundView findView(const std::shared_ptr<UIView>& view, std::string_view byId,
    const std::shared_ptr<const XPathSelector>& xPathParent)
{
    if (!view)
        return {};
    struct Visit {
        std::shared_ptr<UIView> view;
        std::shared_ptr<const XPathSelector> parent;
    };
    // Depth first with a stack of its own, so that no depth of tree can exhaust the thread's.
    std::vector<Visit> pending {{view, xPathParent}};
    std::shared_ptr<XPathSelector> startSelector;
    bool atStart = true;
    while (!pending.empty()) {
        Visit visit = std::move(pending.back());
        pending.pop_back();
        std::shared_ptr<XPathSelector> selector
            = visit.parent ? generateCleverXPathWithParent(*visit.view, *visit.parent) : nullptr;
        if (atStart) {
            startSelector = selector;
            atStart = false;
        }
        if (velmoraIdentifier(*visit.view) == byId)
            return {std::move(visit.view), std::move(selector)};
        const auto children = elementChildren(*visit.view);
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back({*child, selector});
    }
    return {nullptr, std::move(startSelector)};
}

std::set<std::string> ancestorIds(UIView& view)
{
    std::set<std::string> identifiers;
    auto ancestor = runOnMainThread([&] { return view.superview(); });
    while (ancestor) {
        identifiers.insert(velmoraIdentifier(*ancestor));
        ancestor = runOnMainThread([&] { return ancestor->superview(); });
    }
    return identifiers;
}

} // namespace velmora
