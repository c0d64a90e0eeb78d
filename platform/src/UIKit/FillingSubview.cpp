/*
 * Attaches an inner view to its parent and keeps it at the parent's bounds.
 */
#include "FillingSubview.h"

void attachFillingSubview(UIView& parent, const std::shared_ptr<UIView>& child, std::size_t index)
{
    if (child->superview().get() == &parent || parent.weak_from_this().expired())
        return;
    parent.insertSubview(child, index);
    child->setFrame(parent.bounds());
}

void fillWithSubview(UIView& parent, const std::shared_ptr<UIView>& child, std::size_t index)
{
    attachFillingSubview(parent, child, index);
    // The attachment may not have happened, so the parent is checked again; an unchanged frame
    // isn't set again.
    if (child->superview().get() == &parent && child->frame() != parent.bounds())
        child->setFrame(parent.bounds());
}
