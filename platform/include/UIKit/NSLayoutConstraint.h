#pragma once

#include "ObjC/NSObject.h"
#include "UIKit/NSLayoutAttribute.h"
#include "UIKit/NSLayoutRelation.h"

#include <memory>
#include <vector>

class UIView;

/// A relation between two layout items (views or layout guides), or between one item's
/// dimension and a constant, that the layout engine keeps while the constraint is active.
///
/// What the engine solves: first.attribute = second.attribute + constant for edges, centre
/// lines and dimensions; width or height = constant; width or height <= constant. Every
/// constraint is required. A constraint positions its first item, unless that item cannot
/// move (a layout guide, a view whose translatesAutoresizingMaskIntoConstraints is true, or
/// the top view of a tree), in which case it positions its second item. A size that the
/// constraints leave open comes from intrinsicContentSize(), else from the current frame;
/// an open position stays where it is. Arranged subviews of a UIStackView are placed by
/// their stack, which reads only their size constraints.
/// Not supported: multipliers, greater-than relations, less-than relations between two
/// anchors, priorities, baseline anchors, left and right anchors, right-to-left layouts,
/// ambiguity and conflict reports. Conflicting constraints settle on one of the values.
///
/// An active constraint is kept alive by the views it names and holds them weakly; it
/// becomes inactive when it is deactivated, when one of its views leaves the subtree that
/// holds the other one (removal or a move to another superview), or when a view it names is
/// destroyed. Main thread only.
class NSLayoutConstraint : public NSObject {
public:
    /// An empty placeholder: it has no items, never becomes active, and deactivating it
    /// does nothing.
    NSLayoutConstraint() = default;
    /// Made by the anchors; secondItem is empty for a constant dimension.
    NSLayoutConstraint(std::weak_ptr<NSObject> firstItem, NSLayoutAttribute firstAttribute,
        NSLayoutRelation relation, std::weak_ptr<NSObject> secondItem, NSLayoutAttribute secondAttribute,
        double constant);

    std::shared_ptr<NSObject> firstItem() const { return firstItem_.lock(); }
    NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    NSLayoutRelation relation() const { return relation_; }
    std::shared_ptr<NSObject> secondItem() const { return secondItem_.lock(); }
    NSLayoutAttribute secondAttribute() const { return secondAttribute_; }

    double constant() const { return constant_; }
    void setConstant(double constant);

    /// True while the engine keeps the constraint, and only while every item it names lives.
    bool isActive() const;
    /// Activating needs items in one view tree (with a common ancestor); otherwise the
    /// constraint stays inactive.
    void setActive(bool active);
    static void activateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

private:
    friend class UILayoutEngine;
    friend class UIView;

    /// The views that own the items: the item itself, or a guide's owning view.
    std::shared_ptr<UIView> firstOwner() const;
    std::shared_ptr<UIView> secondOwner() const;
    void detachFromOwners();

    std::weak_ptr<NSObject> firstItem_;
    NSLayoutAttribute firstAttribute_ = NSLayoutAttribute::notAnAttribute;
    NSLayoutRelation relation_ = NSLayoutRelation::equal;
    std::weak_ptr<NSObject> secondItem_;
    NSLayoutAttribute secondAttribute_ = NSLayoutAttribute::notAnAttribute;
    double constant_ = 0;
    bool active_ = false;
};
