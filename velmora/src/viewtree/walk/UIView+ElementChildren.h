#pragma once

#include <memory>
#include <vector>

class UIView;

namespace velmora {

// The views that stand under view in the view tree: a stack view's arranged subviews (its other
// subviews are not part of the tree), any other view's subviews, in order. Any thread: read on the
// main thread.
std::vector<std::shared_ptr<UIView>> elementChildren(UIView& view);
// The same views without a copy, where it is known whether view is a stack view: the view's own
// list, valid until its subviews (or arranged subviews) change. Main thread.
const std::vector<std::shared_ptr<UIView>>& elementChildrenInPlace(const UIView& view, bool isStackView);

} // namespace velmora
