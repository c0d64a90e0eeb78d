/*
 * Ties an attribute of one item to another's, or to a constant, and enters itself in the
 * constraint lists of the views that own the items. The items are held weakly and their owners
 * looked up anew at each use, so a constraint can outlive its views. Activation, detaching and a
 * changed constant mark owners' layout dirty, which is how a change reaches layout.
 */
#include "UIKit/NSLayoutConstraint.h"

#include "Foundation/NSThread.h"
#include "UIKit/UILayoutGuide.h"
#include "UIKit/UIView.h"

#include <algorithm>

NSLayoutConstraint::NSLayoutConstraint(std::weak_ptr<NSObject> firstItem, NSLayoutAttribute firstAttribute,
    NSLayoutRelation relation, std::weak_ptr<NSObject> secondItem, NSLayoutAttribute secondAttribute,
    double constant)
    : firstItem_(std::move(firstItem))
    , firstAttribute_(firstAttribute)
    , relation_(relation)
    , secondItem_(std::move(secondItem))
    , secondAttribute_(secondAttribute)
    , constant_(constant)
{
}

// A view owns itself and a guide belongs to its owning view. Null when the item is gone or is
// neither of these.
static std::shared_ptr<UIView> ownerOf(const std::weak_ptr<NSObject>& item)
{
    const auto object = item.lock();
    if (auto view = std::dynamic_pointer_cast<UIView>(object))
        return view;
    if (auto guide = std::dynamic_pointer_cast<UILayoutGuide>(object))
        return guide->owningView();
    return nullptr;
}

std::shared_ptr<UIView> NSLayoutConstraint::firstOwner() const
{
    return ownerOf(firstItem_);
}

std::shared_ptr<UIView> NSLayoutConstraint::secondOwner() const
{
    return ownerOf(secondItem_);
}

void NSLayoutConstraint::setConstant(double constant)
{
    assertMainThread();
    constant_ = constant;
    if (!active_)
        return;
    if (auto owner = firstOwner())
        owner->markLayoutDirty();
}

// The flag alone isn't enough: it stays set when an item goes away, and the constraint then counts
// as inactive.
bool NSLayoutConstraint::isActive() const
{
    if (!active_ || !firstOwner())
        return false;
    return secondAttribute_ == NSLayoutAttribute::notAnAttribute || secondOwner() != nullptr;
}

void NSLayoutConstraint::setActive(bool active)
{
    assertMainThread();
    if (!active) {
        // Tests the flag, not isActive(), so that a constraint which lost one item is still taken
        // off the remaining owner's list.
        if (active_)
            detachFromOwners();
        return;
    }
    // A constraint already active stops here, so it is never listed twice. The refusals below are
    // silent too: callers learn of them from isActive().
    if (active_ || firstAttribute_ == NSLayoutAttribute::notAnAttribute)
        return;
    const auto first = firstOwner();
    if (!first)
        return;
    std::shared_ptr<UIView> second;
    if (secondAttribute_ != NSLayoutAttribute::notAnAttribute) {
        second = secondOwner();
        // Items of two separate trees have nothing to be laid out against.
        if (!second || first->topAncestor() != second->topAncestor())
            return;
    }
    active_ = true;
    const auto self = std::static_pointer_cast<NSLayoutConstraint>(shared_from_this());
    first->constraints_.push_back(self);
    // Two items can share an owner, such as a view and its own guide; one entry is then enough.
    if (second && second != first)
        second->constraints_.push_back(self);
    first->markLayoutDirty();
}

void NSLayoutConstraint::detachFromOwners()
{
    // The owners' lists may hold the last references to this constraint.
    const auto self = shared_from_this();
    active_ = false;
    // With one view owning both items, the second round finds nothing left to erase.
    for (const auto& owner : {firstOwner(), secondOwner()}) {
        if (!owner)
            continue;
        std::erase_if(
            owner->constraints_, [this](const auto& constraint) { return constraint.get() == this; });
        owner->markLayoutDirty();
    }
}

void NSLayoutConstraint::activateConstraints(
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints)
{
    for (const auto& constraint : constraints) {
        if (constraint)
            constraint->setActive(true);
    }
}

void NSLayoutConstraint::deactivateConstraints(
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints)
{
    for (const auto& constraint : constraints) {
        if (constraint)
            constraint->setActive(false);
    }
}
