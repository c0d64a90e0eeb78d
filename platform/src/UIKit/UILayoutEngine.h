#pragma once

#include "QuartzCore/CGSize.h"

#include <memory>

class UIView;

/// The layout pass over one view tree: updateConstraints() children first, then the
/// constraints and stack views solved by relaxation (each round recomputes every
/// constrained view from the current frames of the others, until nothing moves), then
/// layoutSubviews() parents first. Frames are applied through setFrame(), so the frame
/// hooks see layout moves. What the constraints mean is documented on NSLayoutConstraint.
/// Main thread only.
class UILayoutEngine {
public:
    /// Lays out the tree whose top view is top, when something in it asked for it, repeating
    /// while a pass leaves work behind (a bounded number of times).
    static void layOut(UIView& top);

    /// The size view asks for inside a stack: its size constraints, else its intrinsic
    /// content size, else its current size, limited by its less-than-or-equal constraints.
    static CGSize fittingSize(const UIView& view);

private:
    // The pass's steps; defined in the source, where they read the views' layout state.
    struct Pass;
};
