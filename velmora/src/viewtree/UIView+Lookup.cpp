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
    const auto found = [&](std::vector<std::shared_ptr<UIView>> path) {
        auto selector = xPathParent ? pathSelector(path, *xPathParent) : nullptr;
        return FoundView {std::move(path.back()), std::move(selector)};
    };
    if (velmoraIdentifierEquals(*view, byId))
        return found({view});
    // Depth first with a stack of its own, so that no depth of tree can exhaust the thread's.
    // Each level reads its view's children in place (the walk changes no subviews) and holds the
    // view, so that a window's thousand rows are neither copied nor stacked up front. A selector
    // depends on its view and its parent's selector alone: only the hit's path needs them.
    struct Level {
        std::shared_ptr<UIView> view;
        const std::vector<std::shared_ptr<UIView>>* children;
        std::size_t next;
    };
    std::vector<Level> levels {{view, &elementChildrenInPlace(*view), 0}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.children->size()) {
            levels.pop_back();
            continue;
        }
        hintWalkAhead(*level.children, level.next);
        const std::shared_ptr<UIView>& child = (*level.children)[level.next++];
        if (velmoraIdentifierEquals(*child, byId)) {
            std::vector<std::shared_ptr<UIView>> path;
            path.reserve(levels.size() + 1);
            for (const auto& above : levels)
                path.push_back(above.view);
            path.push_back(child);
            return found(std::move(path));
        }
        levels.push_back({child, &elementChildrenInPlace(*child), 0});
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
