/*
 * Rect arithmetic that accepts negative sizes: the edge and middle getters standardize first, and
 * the tests for overlap and containment are built on those getters, so they inherit it.
 */
#include "QuartzCore/CGRect.h"

#include <cmath>

// Moves the origin to the smaller corner and makes the size positive: x 10 with width -4 becomes x
// 6 with width 4, the same area.
CGRect CGRectStandardize(const CGRect& rect)
{
    CGRect standard = rect;
    if (standard.size.width < 0) {
        standard.origin.x += standard.size.width;
        standard.size.width = -standard.size.width;
    }
    if (standard.size.height < 0) {
        standard.origin.y += standard.size.height;
        standard.size.height = -standard.size.height;
    }
    return standard;
}

double CGRectGetMinX(const CGRect& rect)
{
    return CGRectStandardize(rect).origin.x;
}

double CGRectGetMidX(const CGRect& rect)
{
    const CGRect standard = CGRectStandardize(rect);
    return standard.origin.x + standard.size.width / 2;
}

double CGRectGetMaxX(const CGRect& rect)
{
    const CGRect standard = CGRectStandardize(rect);
    return standard.origin.x + standard.size.width;
}

double CGRectGetMinY(const CGRect& rect)
{
    return CGRectStandardize(rect).origin.y;
}

double CGRectGetMidY(const CGRect& rect)
{
    const CGRect standard = CGRectStandardize(rect);
    return standard.origin.y + standard.size.height / 2;
}

double CGRectGetMaxY(const CGRect& rect)
{
    const CGRect standard = CGRectStandardize(rect);
    return standard.origin.y + standard.size.height;
}

double CGRectGetWidth(const CGRect& rect)
{
    return std::fabs(rect.size.width);
}

double CGRectGetHeight(const CGRect& rect)
{
    return std::fabs(rect.size.height);
}

bool CGRectEqualToRect(const CGRect& a, const CGRect& b)
{
    return a == b;
}

// Only a zero side makes a rect empty; a negative one still spans an area.
bool CGRectIsEmpty(const CGRect& rect)
{
    return rect.size.width == 0 || rect.size.height == 0;
}

// The comparisons are strict, so rects that merely share an edge, such as x 0 to 10 and 10 to 20,
// don't intersect.
bool CGRectIntersectsRect(const CGRect& a, const CGRect& b)
{
    if (CGRectIsEmpty(a) || CGRectIsEmpty(b))
        return false;
    return CGRectGetMinX(a) < CGRectGetMaxX(b) && CGRectGetMinX(b) < CGRectGetMaxX(a)
        && CGRectGetMinY(a) < CGRectGetMaxY(b) && CGRectGetMinY(b) < CGRectGetMaxY(a);
}

// Minimum edges are inside and maximum edges outside, so a point on the border of two adjoining
// rects belongs to one of them, and an empty rect contains none.
bool CGRectContainsPoint(const CGRect& rect, const CGPoint& point)
{
    return point.x >= CGRectGetMinX(rect) && point.x < CGRectGetMaxX(rect) && point.y >= CGRectGetMinY(rect)
        && point.y < CGRectGetMaxY(rect);
}
