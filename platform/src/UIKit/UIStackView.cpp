#include "UIKit/UIStackView.h"

#include "UILayoutEngine.h"

#include "Foundation/NSThread.h"

#include <algorithm>

void UIStackView::setAxis(UILayoutConstraintAxis axis)
{
    assertMainThread();
    axis_ = axis;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIStackView::setAlignment(UIStackViewAlignment alignment)
{
    assertMainThread();
    alignment_ = alignment;
    setNeedsLayout();
}

void UIStackView::setSpacing(double spacing)
{
    assertMainThread();
    spacing_ = spacing;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIStackView::addArrangedSubview(std::shared_ptr<UIView> view)
{
    // Clamped once the view has left its old place in the list, so this is always the end.
    insertArrangedSubview(std::move(view), arrangedSubviews_.size());
}

void UIStackView::insertArrangedSubview(std::shared_ptr<UIView> view, std::size_t index)
{
    assertMainThread();
    if (!view || isDescendantOfView(*view))
        return;
    if (view->superview().get() != this)
        addSubview(view);
    std::erase(arrangedSubviews_, view);
    index = std::min(index, arrangedSubviews_.size());
    arrangedSubviews_.insert(arrangedSubviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view)
{
    assertMainThread();
    if (std::erase(arrangedSubviews_, view) == 0)
        return;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIStackView::willRemoveSubview(UIView& subview)
{
    UIView::willRemoveSubview(subview);
    const auto removed
        = std::erase_if(arrangedSubviews_, [&](const auto& arranged) { return arranged.get() == &subview; });
    if (removed == 0)
        return;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGSize UIStackView::intrinsicContentSize() const
{
    const bool vertical = axis_ == UILayoutConstraintAxis::vertical;
    double along = 0;
    double across = 0;
    std::size_t shown = 0;
    for (const auto& view : arrangedSubviews_) {
        if (view->isHidden())
            continue;
        const CGSize fitting = UILayoutEngine::fittingSize(*view);
        along += vertical ? fitting.height : fitting.width;
        across = std::max(across, vertical ? fitting.width : fitting.height);
        ++shown;
    }
    if (shown > 1)
        along += spacing_ * static_cast<double>(shown - 1);
    return vertical ? CGSize {across, along} : CGSize {along, across};
}
