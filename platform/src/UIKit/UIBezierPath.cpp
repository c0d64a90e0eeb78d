/*
 * Wraps core paths in shared objects: rectangles and ovals come straight from CGPath, while a
 * rounded rectangle is traced here edge by edge, with one cubic curve for each rounded corner.
 */
#include "UIKit/UIBezierPath.h"

#include <algorithm>

// How far along a tangent the control points of a quarter ellipse sit, as a fraction of
// its radius: the usual four-curve approximation of a circle.
constexpr double ellipseControlFactor = 0.5522847498307936;

UIBezierPath::UIBezierPath(::CGPath path)
    : path_(std::move(path))
{
}

std::shared_ptr<UIBezierPath> UIBezierPath::bezierPathWithRect(const CGRect& rect)
{
    return std::make_shared<UIBezierPath>(::CGPath::withRect(rect));
}

std::shared_ptr<UIBezierPath> UIBezierPath::bezierPathWithOvalInRect(const CGRect& rect)
{
    return std::make_shared<UIBezierPath>(::CGPath::withEllipseInRect(rect));
}

std::shared_ptr<UIBezierPath> UIBezierPath::bezierPathWithRoundedRect(
    const CGRect& rect, UIRectCorner corners, CGSize cornerRadii)
{
    // A rectangle of negative width or height is turned into the same area with positive sizes,
    // which the upper limits of the clamps below rely on.
    const CGRect standard = CGRectStandardize(rect);
    const double minX = standard.origin.x;
    const double minY = standard.origin.y;
    const double maxX = CGRectGetMaxX(standard);
    const double maxY = CGRectGetMaxY(standard);
    // Each radius is held to half its side so that the curves at both ends of a side cannot
    // overlap: radii of 30 by 30 in a 100 by 40 rectangle become 30 by 20. A negative radius
    // becomes 0.
    const double rx = std::clamp(cornerRadii.width, 0.0, standard.size.width / 2);
    const double ry = std::clamp(cornerRadii.height, 0.0, standard.size.height / 2);
    const auto radii = [&](UIRectCorner corner) {
        return (corners & corner) != 0 ? CGSize {rx, ry} : CGSize {0, 0};
    };
    const CGSize topLeft = radii(UIRectCornerTopLeft);
    const CGSize topRight = radii(UIRectCornerTopRight);
    const CGSize bottomRight = radii(UIRectCornerBottomRight);
    const CGSize bottomLeft = radii(UIRectCornerBottomLeft);
    const double k = ellipseControlFactor;

    ::CGPath path;
    // Starts on the top edge just past the top left corner, then runs right, down, back left and
    // up, so each curve begins where the line before it ends.
    path.moveTo({minX + topLeft.width, minY});
    path.addLineTo({maxX - topRight.width, minY});
    // The control points lie on the two edges, k of the radius from the curve's ends. For a radius
    // of 10 the first is about 4.48 points short of maxX.
    if (topRight.width > 0)
        path.addCurveTo({maxX - topRight.width * (1 - k), minY}, {maxX, minY + topRight.height * (1 - k)},
            {maxX, minY + topRight.height});
    path.addLineTo({maxX, maxY - bottomRight.height});
    if (bottomRight.width > 0)
        path.addCurveTo({maxX, maxY - bottomRight.height * (1 - k)},
            {maxX - bottomRight.width * (1 - k), maxY}, {maxX - bottomRight.width, maxY});
    path.addLineTo({minX + bottomLeft.width, maxY});
    if (bottomLeft.width > 0)
        path.addCurveTo({minX + bottomLeft.width * (1 - k), maxY}, {minX, maxY - bottomLeft.height * (1 - k)},
            {minX, maxY - bottomLeft.height});
    path.addLineTo({minX, minY + topLeft.height});
    if (topLeft.width > 0)
        path.addCurveTo({minX, minY + topLeft.height * (1 - k)}, {minX + topLeft.width * (1 - k), minY},
            {minX + topLeft.width, minY});
    path.closeSubpath();
    return std::make_shared<UIBezierPath>(std::move(path));
}
