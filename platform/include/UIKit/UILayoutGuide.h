#pragma once

#include "ObjC/NSObject.h"
#include "QuartzCore/CGRect.h"
#include "UIKit/NSLayoutAnchor.h"

#include <memory>

class UIView;

/// A rectangle of a view that constraints can tie to without a view of its own: the view's
/// layout margins (its bounds inset by layoutMargins()), a view controller's top layout
/// guide (a line of zero height along the top of the controller's view) or an image view's
/// focused frame (the rectangle a focused image grows to: its bounds a tenth larger around
/// their centre). The guide holds its owning view weakly. Main thread only.
class UILayoutGuide final : public NSObject {
public:
    enum class Kind { layoutMargins, topLayout, focusedFrame };

    UILayoutGuide(std::weak_ptr<UIView> owningView, Kind kind);

    /// None once the view is gone.
    std::shared_ptr<UIView> owningView() const { return owningView_.lock(); }
    void setOwningView(std::weak_ptr<UIView> view) { owningView_ = std::move(view); }
    Kind kind() const { return kind_; }
    /// The guide's rectangle in its owning view's coordinates; CGRectZero without a view.
    CGRect layoutFrame() const;

    NSLayoutYAxisAnchor topAnchor();
    NSLayoutYAxisAnchor bottomAnchor();
    NSLayoutXAxisAnchor leadingAnchor();
    NSLayoutXAxisAnchor trailingAnchor();
    NSLayoutDimension widthAnchor();
    NSLayoutDimension heightAnchor();
    NSLayoutXAxisAnchor centerXAnchor();
    NSLayoutYAxisAnchor centerYAnchor();

private:
    std::weak_ptr<UIView> owningView_;
    Kind kind_;
};
