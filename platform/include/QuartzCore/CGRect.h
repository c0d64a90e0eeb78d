#pragma once

#include "QuartzCore/CGPoint.h"
#include "QuartzCore/CGSize.h"

/// A rectangle: an origin and a size, in points. Equality is exact, so `rect == CGRectZero`
/// (or CGRectEqualToRect) is the zero-rectangle test, which is not CGRectIsEmpty. A size may
/// be negative: the functions below read such a rectangle through its standardized form.
struct CGRect {
    CGPoint origin;
    CGSize size;

    friend bool operator==(const CGRect&, const CGRect&) = default;
};

inline constexpr CGRect CGRectZero {};

inline constexpr CGRect CGRectMake(double x, double y, double width, double height)
{
    return {{x, y}, {width, height}};
}

/// The same rectangle with a non-negative width and height.
CGRect CGRectStandardize(const CGRect& rect);

double CGRectGetMinX(const CGRect& rect);
double CGRectGetMidX(const CGRect& rect);
double CGRectGetMaxX(const CGRect& rect);
double CGRectGetMinY(const CGRect& rect);
double CGRectGetMidY(const CGRect& rect);
double CGRectGetMaxY(const CGRect& rect);
/// The absolute width and height.
double CGRectGetWidth(const CGRect& rect);
double CGRectGetHeight(const CGRect& rect);

/// Exact equality.
bool CGRectEqualToRect(const CGRect& a, const CGRect& b);
/// True when the width or the height is zero (whatever the origin).
bool CGRectIsEmpty(const CGRect& rect);
/// True when the two rectangles share an area. An empty rectangle intersects nothing, and
/// rectangles that only touch along an edge do not intersect.
bool CGRectIntersectsRect(const CGRect& a, const CGRect& b);
/// True when the point lies inside the rectangle: the minimum edges count, the maximum ones do not.
bool CGRectContainsPoint(const CGRect& rect, const CGPoint& point);
