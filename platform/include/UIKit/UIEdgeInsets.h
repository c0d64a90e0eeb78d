#pragma once

#include "QuartzCore/CGRect.h"

/// Distances inwards from each edge of a rectangle, in points. Equality is exact.
struct UIEdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    friend bool operator==(const UIEdgeInsets&, const UIEdgeInsets&) = default;
};

/// The rectangle with each edge moved inwards by its inset.
inline CGRect UIEdgeInsetsInsetRect(const CGRect& rect, const UIEdgeInsets& insets)
{
    return {{rect.origin.x + insets.left, rect.origin.y + insets.top},
        {rect.size.width - insets.left - insets.right, rect.size.height - insets.top - insets.bottom}};
}
