/*
 * Makes constraints from anchors, each an item paired with one of its attributes. The typed
 * overloads accept only an anchor of their own kind, so a horizontal edge can't be tied to a
 * vertical one, and all pass to equalTo(). Nothing here activates a constraint; the caller does
 * that.
 */
#include "UIKit/NSLayoutAnchor.h"

#include "UIKit/NSLayoutConstraint.h"

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::equalTo(
    const NSLayoutAnchor& anchor, double constant) const
{
    return std::make_shared<NSLayoutConstraint>(
        item_, attribute_, NSLayoutRelation::equal, anchor.item_, anchor.attribute_, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutXAxisAnchor::constraintEqualToAnchor(
    const NSLayoutXAxisAnchor& anchor, double constant) const
{
    return equalTo(anchor, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutYAxisAnchor::constraintEqualToAnchor(
    const NSLayoutYAxisAnchor& anchor, double constant) const
{
    return equalTo(anchor, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToAnchor(
    const NSLayoutDimension& anchor, double constant) const
{
    return equalTo(anchor, constant);
}

// With no second item, notAnAttribute marks the constant as standing alone. NSLayoutConstraint
// then doesn't look for a second owner, so the empty pointer doesn't make the constraint inactive.
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToConstant(double constant) const
{
    return std::make_shared<NSLayoutConstraint>(item(), attribute(), NSLayoutRelation::equal,
        std::weak_ptr<NSObject>(), NSLayoutAttribute::notAnAttribute, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualToConstant(
    double constant) const
{
    return std::make_shared<NSLayoutConstraint>(item(), attribute(), NSLayoutRelation::lessThanOrEqual,
        std::weak_ptr<NSObject>(), NSLayoutAttribute::notAnAttribute, constant);
}
