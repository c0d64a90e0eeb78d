/*
 * Records a path as a flat list of elements in call order and measures the box around them. The
 * rect and ellipse factories build through the same append calls as any other caller, after
 * standardizing the rect so that a negative size gives the outline of its positive equal. Every
 * element has room for three points, whatever its kind, and pointCount() tells how many of them
 * mean something.
 */
#include "QuartzCore/CGPath.h"

#include <algorithm>

// How far along a tangent the control points of a quarter ellipse sit, as a fraction of
// its radius: the usual four-curve approximation of a circle.
constexpr double ellipseControlFactor = 0.5522847498307936;

CGPath CGPath::withRect(const CGRect& rect)
{
    const CGRect standard = CGRectStandardize(rect);
    const double minX = standard.origin.x;
    const double minY = standard.origin.y;
    const double maxX = CGRectGetMaxX(standard);
    const double maxY = CGRectGetMaxY(standard);
    CGPath path;
    path.moveTo({minX, minY});
    path.addLineTo({maxX, minY});
    path.addLineTo({maxX, maxY});
    path.addLineTo({minX, maxY});
    path.closeSubpath();
    return path;
}

// Starts at the right-hand middle and goes through maxY, minX and minY back to it, a quarter per
// curve. For a 100 by 50 rect at the origin, dx is about 27.6 and dy about 13.8, so the first
// curve runs from (100, 25) by (100, 38.8) and (77.6, 50) to (50, 50).
CGPath CGPath::withEllipseInRect(const CGRect& rect)
{
    const CGRect standard = CGRectStandardize(rect);
    const double midX = CGRectGetMidX(standard);
    const double midY = CGRectGetMidY(standard);
    const double maxX = CGRectGetMaxX(standard);
    const double maxY = CGRectGetMaxY(standard);
    const double minX = standard.origin.x;
    const double minY = standard.origin.y;
    const double dx = standard.size.width / 2 * ellipseControlFactor;
    const double dy = standard.size.height / 2 * ellipseControlFactor;
    CGPath path;
    path.moveTo({maxX, midY});
    path.addCurveTo({maxX, midY + dy}, {midX + dx, maxY}, {midX, maxY});
    path.addCurveTo({midX - dx, maxY}, {minX, midY + dy}, {minX, midY});
    path.addCurveTo({minX, midY - dy}, {midX - dx, minY}, {midX, minY});
    path.addCurveTo({midX + dx, minY}, {maxX, midY - dy}, {maxX, midY});
    path.closeSubpath();
    return path;
}

void CGPath::moveTo(CGPoint point)
{
    elements_.push_back({Element::Kind::moveTo, {point, {}, {}}});
}

void CGPath::addLineTo(CGPoint point)
{
    elements_.push_back({Element::Kind::lineTo, {point, {}, {}}});
}

void CGPath::addCurveTo(CGPoint control1, CGPoint control2, CGPoint end)
{
    elements_.push_back({Element::Kind::curveTo, {control1, control2, end}});
}

void CGPath::closeSubpath()
{
    elements_.push_back({Element::Kind::closeSubpath, {}});
}

static int pointCount(CGPath::Element::Kind kind)
{
    switch (kind) {
    case CGPath::Element::Kind::moveTo:
    case CGPath::Element::Kind::lineTo:
        return 1;
    case CGPath::Element::Kind::curveTo:
        return 3;
    case CGPath::Element::Kind::closeSubpath:
        return 0;
    }
    return 0;
}

// Control points count too, so the box can be larger than the drawn curve: from (0, 0) by (0, 10)
// and (10, 10) to (10, 0) the curve reaches y 7.5, the box 10.
CGRect CGPath::boundingBox() const
{
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& element : elements_) {
        for (int i = 0; i < pointCount(element.kind); ++i) {
            const CGPoint& point = element.points[static_cast<std::size_t>(i)];
            // The first point seeds the box; starting from the zeros would stretch it to the
            // origin.
            if (!any) {
                minX = maxX = point.x;
                minY = maxY = point.y;
                any = true;
                continue;
            }
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
    }
    return any ? CGRectMake(minX, minY, maxX - minX, maxY - minY) : CGRectZero;
}
