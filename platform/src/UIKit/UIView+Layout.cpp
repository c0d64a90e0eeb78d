/*
 * Holds the anchors, the margins and the flags that drive layout. Changes set needsLayout_ or
 * needsUpdateConstraints_ where a view has work to do, and markLayoutDirty() then raises
 * treeNeedsLayout_ on the top ancestor and schedules a pass if that is a window. layoutIfNeeded()
 * runs the engine at once instead.
 */
#include "UIKit/UIView.h"

#include "UILayoutEngine.h"
#include "UILayoutScheduler.h"

#include "Foundation/NSThread.h"
#include "UIKit/UILayoutGuide.h"
#include "UIKit/UIWindow.h"

NSLayoutYAxisAnchor UIView::topAnchor()
{
    // weak_from_this() passes on no ownership, and is empty while no shared_ptr owns the view.
    return {weak_from_this(), NSLayoutAttribute::top};
}

NSLayoutYAxisAnchor UIView::bottomAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::bottom};
}

NSLayoutXAxisAnchor UIView::leadingAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::leading};
}

NSLayoutXAxisAnchor UIView::trailingAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::trailing};
}

NSLayoutDimension UIView::widthAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::width};
}

NSLayoutDimension UIView::heightAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::height};
}

NSLayoutXAxisAnchor UIView::centerXAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::centerX};
}

NSLayoutYAxisAnchor UIView::centerYAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::centerY};
}

const std::shared_ptr<UILayoutGuide>& UIView::layoutMarginsGuide()
{
    assertMainThread();
    // Made on first use, which needs a view already owned by a shared_ptr: sharedView() throws
    // inside a constructor.
    if (!layoutMarginsGuide_)
        layoutMarginsGuide_
            = std::make_shared<UILayoutGuide>(sharedView(), UILayoutGuide::Kind::layoutMargins);
    return layoutMarginsGuide_;
}

void UIView::setLayoutMargins(UIEdgeInsets margins)
{
    assertMainThread();
    if (margins == layoutMargins_)
        return;
    layoutMargins_ = margins;
    setNeedsLayout();
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates)
{
    assertMainThread();
    if (translates == translatesAutoresizingMask_)
        return;
    translatesAutoresizingMask_ = translates;
    markLayoutDirty();
}

CGSize UIView::intrinsicContentSize() const
{
    return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
}

void UIView::invalidateIntrinsicContentSize()
{
    assertMainThread();
    // The superview is flagged as well, since its own layout may depend on this view's size.
    if (auto parent = superview())
        parent->needsLayout_ = true;
    markLayoutDirty();
}

void UIView::setNeedsLayout()
{
    assertMainThread();
    needsLayout_ = true;
    markLayoutDirty();
}

void UIView::layoutIfNeeded()
{
    assertMainThread();
    // Lays out the whole tree from the top, not just this view and its subviews.
    UILayoutEngine::layOut(*topAncestor());
}

void UIView::layoutSubviews()
{
}

void UIView::setNeedsUpdateConstraints()
{
    assertMainThread();
    needsUpdateConstraints_ = true;
    markLayoutDirty();
}

void UIView::updateConstraints()
{
}

void UIView::markLayoutDirty()
{
    // A view still in its constructor has no tree yet: it is its own top.
    if (weak_from_this().expired()) {
        treeNeedsLayout_ = true;
        return;
    }
    const auto top = topAncestor();
    top->treeNeedsLayout_ = true;
    // Without a window on top only the flag is kept; placeSubview() marks the tree again when it
    // is attached somewhere.
    if (auto window = std::dynamic_pointer_cast<UIWindow>(top))
        UILayoutScheduler::schedule(window);
}
