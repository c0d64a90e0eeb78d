#include "viewtree/UIView+ElementChildren.h"

#include "core/RunOnMainThread.h"

#include <UIKit/UIStackView.h>
#include <UIKit/UIView.h>

namespace velmora {

std::vector<std::shared_ptr<UIView>> elementChildren(UIView& view)
{
    return runOnMainThread([&] { return elementChildrenInPlace(view); });
}

const std::vector<std::shared_ptr<UIView>>& elementChildrenInPlace(const UIView& view)
{
    // The kind test is remembered per class: the cast runs for stack views only.
    if (view.isKindOfClass<UIStackView>())
        return dynamic_cast<const UIStackView&>(view).arrangedSubviews();
    return view.subviews();
}

} // namespace velmora
