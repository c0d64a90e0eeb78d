/*
 * Chooses which of a view's lists counts as its children.
 */
#include "viewtree/walk/UIView+ElementChildren.h"

#include "core/RunOnMainThread.h"

#include <UIKit/UIStackView.h>
#include <UIKit/UIView.h>

namespace velmora {

std::vector<std::shared_ptr<UIView>> elementChildren(UIView& view)
{
    // The lambda returns by value, so the list is copied on the main thread.
    return runOnMainThread(
        [&] { return elementChildrenInPlace(view, dynamic_cast<const UIStackView*>(&view) != nullptr); });
}

const std::vector<std::shared_ptr<UIView>>& elementChildrenInPlace(const UIView& view, bool isStackView)
{
    // Unchecked cast: isStackView must be true only for a UIStackView.
    return isStackView ? static_cast<const UIStackView&>(view).arrangedSubviews() : view.subviews();
}

} // namespace velmora
