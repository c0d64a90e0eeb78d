/*
 * Places the subviews of container views by plain frame arithmetic and builds the nested views
 * around a bar. arrangeSubviews() does the placing and layoutSubviews() repeats it in layout
 * passes, while makeBarContainerView() calls it directly so that the frames are set before any
 * pass runs.
 */
#include "UIContainerView.h"

#include "UIKit/UIScreen.h"

UIContainerView::UIContainerView(const CGRect& frame, Arrangement arrangement)
    : UIView(frame)
    , arrangement_(arrangement)
{
}

void UIContainerView::arrangeSubviews()
{
    const CGRect area = bounds();
    const auto subviews = this->subviews(); // setFrame() may change the tree
    if (arrangement_ == Arrangement::sideBySide) {
        if (subviews.empty())
            return;
        // The return above keeps this from dividing by zero. Three subviews in a width of 900 get
        // 300 each, at offsets 0, 300 and 600.
        const double width = area.size.width / static_cast<double>(subviews.size());
        for (std::size_t i = 0; i < subviews.size(); ++i) {
            subviews[i]->setFrame(CGRectMake(
                area.origin.x + width * static_cast<double>(i), area.origin.y, width, area.size.height));
        }
        return;
    }
    for (const auto& subview : subviews) {
        // A negative height means the view has no intrinsic one, so it fills the area.
        const double barHeight = subview->intrinsicContentSize().height;
        const CGRect frame = barHeight >= 0 ? CGRect {area.origin, {area.size.width, barHeight}} : area;
        if (subview->frame() != frame)
            subview->setFrame(frame);
    }
}

void UIContainerView::layoutSubviews()
{
    UIView::layoutSubviews();
    arrangeSubviews();
}

std::shared_ptr<UILayoutContainerView> makeBarContainerView(
    std::shared_ptr<UIContainerView> transition, std::shared_ptr<UIView> bar, std::shared_ptr<UIView> wrapper)
{
    auto container = std::make_shared<UILayoutContainerView>(UIScreen::mainScreen().bounds());
    container->addSubview(transition);
    container->addSubview(std::move(bar));
    transition->addSubview(std::move(wrapper));
    // Outer before inner: transition needs its own bounds before it can hand them on to wrapper.
    container->arrangeSubviews();
    transition->arrangeSubviews();
    return container;
}

void showOnlyInWrapper(UIView& wrapper, const std::shared_ptr<UIView>& shown)
{
    const auto subviews = wrapper.subviews(); // a copy: removal changes the list
    for (const auto& subview : subviews) {
        if (subview != shown)
            subview->removeFromSuperview();
    }
    if (shown) {
        shown->setFrame(wrapper.bounds());
        wrapper.addSubview(shown);
    }
}
