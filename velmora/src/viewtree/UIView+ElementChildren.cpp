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
    if (const auto* stackView = dynamic_cast<const UIStackView*>(&view))
        return stackView->arrangedSubviews();
    return view.subviews();
}

} // namespace velmora
