#include "viewtree/build/UIView+Lookup.h"

#include "core/RunOnMainThread.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/walk/ViewReading.h"
#include "viewtree/walk/ViewTreeOutput.h"
#include "viewtree/walk/ViewTreeWalk.h"
#include "viewtree/xpath/UIView+XPath.h"
#include "viewtree/xpath/XPathSelector.h"

#include <Foundation/NSThread.h>
#include <UIKit/UIView.h>

#include <vector>

namespace velmora {

namespace {

// Stops a walk at the first view with the identifier, keeping the views on the way to it.
class IdentifierLookup final : public ViewTreeOutput {
public:
    explicit IdentifierLookup(std::string_view identifier)
        : identifier_(identifier)
    {
    }

    WalkOn openElement(ViewReading& reading, const ElementAttributes&) override
    {
        path_.push_back(&reading.view());
        if (!velmoraIdentifierEquals(reading.view(), identifier_))
            return WalkOn::intoChildren;
        isFound_ = true;
        return WalkOn::stop;
    }

    void closeElement(ViewReading&) override { path_.pop_back(); }

    bool isFound() const { return isFound_; }
    // From the start view down to the hit, while the walk's views live.
    const std::vector<UIView*>& path() const { return path_; }

private:
    std::string_view identifier_;
    std::vector<UIView*> path_;
    bool isFound_ = false;
};

// Builds the selector of every view a walk opens, below its parent's; the first below parent.
class SelectorBuilder final : public ViewTreeOutput {
public:
    explicit SelectorBuilder(const XPathSelector& parent)
        : parent_(parent)
    {
    }

    WalkOn openElement(ViewReading& reading, const ElementAttributes&) override
    {
        const auto& parent = selectors_.empty() ? parent_ : *selectors_.back();
        selectors_.push_back(generateCleverXPathWithParent(reading.view(), parent));
        if (!first_)
            first_ = selectors_.back();
        return WalkOn::intoChildren;
    }

    void closeElement(ViewReading&) override { selectors_.pop_back(); }

    const std::shared_ptr<XPathSelector>& first() const { return first_; }

private:
    const XPathSelector& parent_;
    std::vector<std::shared_ptr<XPathSelector>> selectors_;
    std::shared_ptr<XPathSelector> first_;
};

// The selector of the last view of path, each step below the one before, the first below parent.
std::shared_ptr<XPathSelector> pathSelector(const std::vector<UIView*>& path, const XPathSelector& parent)
{
    std::shared_ptr<XPathSelector> selector;
    for (auto* view : path)
        selector = generateCleverXPathWithParent(*view, selector ? *selector : parent);
    return selector;
}

} // namespace

FoundView findView(const std::shared_ptr<UIView>& view, std::string_view byId,
    const std::shared_ptr<const XPathSelector>& xPathParent)
{
    if (!view)
        return {};
    // The selectors are UIKit reads too: one hand-over for the walk and them.
    if (!NSThread::isMainThread())
        return runOnMainThread([&] { return findView(view, byId, xPathParent); });
    IdentifierLookup lookup(byId);
    ViewTreeRules everyView;
    everyView.leavesOutOverlay = false;
    walkViewTree(*view, everyView, nullptr, lookup);
    if (!lookup.isFound()) {
        if (!xPathParent)
            return {};
        // Without a hit every view visited still gets its selector, as the search promises;
        // with one, only the views on the way to it need theirs.
        SelectorBuilder selectors(*xPathParent);
        walkViewTree(*view, everyView, nullptr, selectors);
        return {nullptr, selectors.first()};
    }
    auto* hit = lookup.path().back();
    return {std::static_pointer_cast<UIView>(hit->shared_from_this()),
        xPathParent ? pathSelector(lookup.path(), *xPathParent) : nullptr};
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
