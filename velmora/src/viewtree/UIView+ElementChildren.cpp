#include "viewtree/UIView+ElementChildren.h"

#include "core/RunOnMainThread.h"
#include "viewtree/UIView+ReadingScope.h"

#include <UIKit/UILabel.h>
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

void hintWalkAhead(const std::vector<std::shared_ptr<UIView>>& children, std::size_t index)
{
    if (index == 0 && children.size() > 1)
        hintViewLines(*children[1]);
    if (index + 2 < children.size())
        hintViewLines(*children[index + 2]);
    if (index + 1 < children.size()) {
        if (const auto& next = elementChildrenInPlace(*children[index + 1]); !next.empty())
            __builtin_prefetch(next.data());
    }
    if (const auto& grandchildren = elementChildrenInPlace(*children[index]); !grandchildren.empty())
        hintViewLines(*grandchildren.front());
}

static void hintLabelText(const UIView& view)
{
    if (!view.isKindOfClass<UILabel>())
        return;
    if (const auto& text = static_cast<const UILabel&>(view).text())
        __builtin_prefetch(text->data());
}

void hintLabelTextAhead(const std::vector<std::shared_ptr<UIView>>& children, std::size_t index)
{
    if (index == 0)
        hintLabelText(*children[0]);
    if (index + 1 < children.size())
        hintLabelText(*children[index + 1]);
}

} // namespace velmora
