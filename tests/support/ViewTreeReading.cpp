#include "support/ViewTreeReading.h"

#include <UIKit/UIView.h>

void forEachView(
    const std::shared_ptr<UIView>& view, const std::function<void(const std::shared_ptr<UIView>&)>& visit)
{
    visit(view);
    for (const auto& subview : view->subviews())
        forEachView(subview, visit);
}

CGRect windowFrame(const UIView& view)
{
    return view.convertRect(view.bounds(), nullptr);
}
