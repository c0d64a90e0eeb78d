#include "viewtree/UIView+Lookup.h"

#include "core/RunOnMainThread.h"
#include "viewtree/UIView+ElementChildren.h"
#include "viewtree/UIView+Identifier.h"
#include "viewtree/UIView+XPath.h"
#include "viewtree/XPathSelector.h"

#include <Foundation/NSThread.h>
#include <UIKit/UIView.h>

#include <vector>

namespace velmora {

// The selectors of the views of path, from the first below parent to the last's.
static std::shared_ptr<XPathSelector> pathSelector(
    const std::vector<std::shared_ptr<UIView>>& path, const XPathSelector& parent)
{
    std::shared_ptr<XPathSelector> selector;
    for (const auto& view : path)
        selector = generateCleverXPathWithParent(*view, selector ? *selector : parent);
    return selector;
}

// Without a hit, every view on the way down still gets its selector built below its parent's,
// as the walk promises; the start view's is returned.
static std::shared_ptr<XPathSelector> buildEverySelector(
    const std::shared_ptr<UIView>& start, const XPathSelector& parent)
{
    struct Visit {
        std::shared_ptr<UIView> view;
        std::shared_ptr<const XPathSelector> parent;
    };
    const auto startSelector = generateCleverXPathWithParent(*start, parent);
    std::vector<Visit> pending;
    const auto pushChildren = [&](UIView& view, const std::shared_ptr<const XPathSelector>& selector) {
        const auto children = elementChildren(view);
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back({*child, selector});
    };
    pushChildren(*start, startSelector);
    while (!pending.empty()) {
        const Visit visit = std::move(pending.back());
        pending.pop_back();
        pushChildren(*visit.view, generateCleverXPathWithParent(*visit.view, *visit.parent));
    }
    return startSelector;
}

FoundView findView(const std::shared_ptr<UIView>& view, std::string_view byId,
    const std::shared_ptr<const XPathSelector>& xPathParent)
{
    if (!view)
        return {};
    // Every read is a UIKit read: one hand-over for the whole walk.
    if (!NSThread::isMainThread())
        return runOnMainThread([&] { return findView(view, byId, xPathParent); });
    struct Visit {
        std::shared_ptr<UIView> view;
        std::size_t depth;
    };
    // Depth first with a stack of its own, so that no depth of tree can exhaust the thread's.
    // A selector depends on its view and its parent's selector alone: only the hit's path
    // needs them.
    std::vector<Visit> pending {{view, 0}};
    std::vector<std::shared_ptr<UIView>> path;
    while (!pending.empty()) {
        Visit visit = std::move(pending.back());
        pending.pop_back();
        path.resize(visit.depth);
        path.push_back(visit.view);
        if (velmoraIdentifierEquals(*visit.view, byId))
            return {std::move(visit.view), xPathParent ? pathSelector(path, *xPathParent) : nullptr};
        const auto children = elementChildren(*visit.view);
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back({*child, visit.depth + 1});
    }
    if (!xPathParent)
        return {};
    return {nullptr, buildEverySelector(view, *xPathParent)};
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
