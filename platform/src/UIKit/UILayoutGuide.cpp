#include "UIKit/UILayoutGuide.h"

#include "UIKit/UIView.h"

UILayoutGuide::UILayoutGuide(std::weak_ptr<UIView> owningView, Kind kind)
    : owningView_(std::move(owningView))
    , kind_(kind)
{
}

CGRect UILayoutGuide::layoutFrame() const
{
    const auto view = owningView();
    if (!view)
        return CGRectZero;
    const CGRect bounds = view->bounds();
    switch (kind_) {
    case Kind::layoutMargins:
        return UIEdgeInsetsInsetRect(bounds, view->layoutMargins());
    case Kind::topLayout:
        return {bounds.origin, {bounds.size.width, 0}};
    case Kind::focusedFrame: {
        // Each side moves out by a twentieth of the size: a tenth larger, around the centre.
        const double dx = bounds.size.width / 20;
        const double dy = bounds.size.height / 20;
        return CGRectMake(bounds.origin.x - dx, bounds.origin.y - dy, bounds.size.width + 2 * dx,
            bounds.size.height + 2 * dy);
    }
    }
    return CGRectZero;
}

NSLayoutYAxisAnchor UILayoutGuide::topAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::top};
}

NSLayoutYAxisAnchor UILayoutGuide::bottomAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::bottom};
}

NSLayoutXAxisAnchor UILayoutGuide::leadingAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::leading};
}

NSLayoutXAxisAnchor UILayoutGuide::trailingAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::trailing};
}

NSLayoutDimension UILayoutGuide::widthAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::width};
}

NSLayoutDimension UILayoutGuide::heightAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::height};
}

NSLayoutXAxisAnchor UILayoutGuide::centerXAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::centerX};
}

NSLayoutYAxisAnchor UILayoutGuide::centerYAnchor()
{
    return {weak_from_this(), NSLayoutAttribute::centerY};
}
