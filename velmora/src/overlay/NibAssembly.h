#pragma once

#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIView.h>

#include <memory>

namespace velmora {

// What the nib builders share: adding a subview laid out by constraints, and waking a tree.
// Main thread only.

// Adds view to parent with its autoresizing-mask translation off, and returns it.
template <typename View>
std::shared_ptr<View> addConstrainedSubview(UIView& parent, std::shared_ptr<View> view)
{
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(view);
    return view;
}

// Sends awakeFromNib to view and to every view under it, parents first.
void awakeFromNibTree(UIView& view);

} // namespace velmora
