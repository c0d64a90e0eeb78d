#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

class UIView;

namespace velmora {

class XPathSelector;

// A view found again by its element identifier, with its XPath selector when one was asked for.
struct FoundView {
    // None when no view under the start view has the identifier.
    std::shared_ptr<UIView> view;
    // The hit's selector, built step by step from the given parent selector; the start view's
    // own when nothing was found; none when no parent selector was given.
    std::shared_ptr<XPathSelector> selector;
};

// The first view in document order from view (itself included) whose element identifier is
// byId, found by a walk over the view tree that leaves nothing out (the overlay's views too); a
// match's subviews are not visited, and a stack view's unarranged subviews not at all. Every view
// visited gets an identifier. With xPathParent (the empty selector for a window), the selector of
// each view on the way down to the hit is built below it. Any thread: UIKit is read on the main
// thread, in one hand-over.
FoundView findView(const std::shared_ptr<UIView>& view, std::string_view byId,
    const std::shared_ptr<const XPathSelector>& xPathParent = nullptr);

// The element identifiers of view's superview and every view further up; not view's own. Any
// thread: read on the main thread.
std::set<std::string> ancestorIds(UIView& view);

} // namespace velmora
