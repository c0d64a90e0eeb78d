#pragma once

#include "UIKit/NSLayoutAttribute.h"

#include <memory>
#include <utility>

class NSLayoutConstraint;
class NSObject;

/// One edge, centre line or dimension of a view or a layout guide, from which constraints
/// are made. A small value that names its item weakly. The typed anchors below only allow
/// constraints between anchors of the same axis. Main thread only.
class NSLayoutAnchor {
public:
    NSLayoutAnchor(std::weak_ptr<NSObject> item, NSLayoutAttribute attribute)
        : item_(std::move(item))
        , attribute_(attribute)
    {
    }

    const std::weak_ptr<NSObject>& item() const { return item_; }
    NSLayoutAttribute attribute() const { return attribute_; }

protected:
    /// An inactive constraint: this anchor = anchor + constant.
    std::shared_ptr<NSLayoutConstraint> equalTo(const NSLayoutAnchor& anchor, double constant) const;

private:
    std::weak_ptr<NSObject> item_;
    NSLayoutAttribute attribute_;
};

/// A horizontal edge or centre line: leading, trailing, centerX.
class NSLayoutXAxisAnchor : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
    /// An inactive constraint: this = anchor + constant.
    std::shared_ptr<NSLayoutConstraint> constraintEqualToAnchor(
        const NSLayoutXAxisAnchor& anchor, double constant = 0) const;
};

/// A vertical edge or centre line: top, bottom, centerY.
class NSLayoutYAxisAnchor : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
    /// An inactive constraint: this = anchor + constant.
    std::shared_ptr<NSLayoutConstraint> constraintEqualToAnchor(
        const NSLayoutYAxisAnchor& anchor, double constant = 0) const;
};

/// A width or a height.
class NSLayoutDimension : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
    /// An inactive constraint: this = anchor + constant.
    std::shared_ptr<NSLayoutConstraint> constraintEqualToAnchor(
        const NSLayoutDimension& anchor, double constant = 0) const;
    /// An inactive constraint: this = constant.
    std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(double constant) const;
    /// An inactive constraint: this <= constant.
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToConstant(double constant) const;
};
