/*
 * Turns rects, colours and paths into calls on a Cairo context. The append functions only add to
 * the context's current path: the caller sets the source and then fills, strokes or clips.
 */
#include "CairoDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool isDrawable(const CGRect& rect)
{
    return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) && std::isfinite(rect.size.width)
        && std::isfinite(rect.size.height) && rect.size.width >= 0 && rect.size.height >= 0;
}

// The finite test comes first because std::clamp would let NaN through. An infinite component
// becomes 0 as well, not 1.
static double clampedComponent(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

void setSourceColor(cairo_t* cairo, const CGColor& color)
{
    cairo_set_source_rgba(cairo, clampedComponent(color.red), clampedComponent(color.green),
        clampedComponent(color.blue), clampedComponent(color.alpha));
}

static bool isFinite(const CGPoint& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void appendPath(cairo_t* cairo, const CGPath& path)
{
    // All points are checked before the first is added, since a bad one found halfway would leave
    // part of the path in the context.
    for (const auto& element : path.elements()) {
        if (!std::all_of(element.points.begin(), element.points.end(), isFinite))
            return;
    }
    for (const auto& element : path.elements()) {
        const auto& p = element.points;
        switch (element.kind) {
        case CGPath::Element::Kind::moveTo:
            cairo_move_to(cairo, p[0].x, p[0].y);
            break;
        case CGPath::Element::Kind::lineTo:
            cairo_line_to(cairo, p[0].x, p[0].y);
            break;
        case CGPath::Element::Kind::curveTo:
            cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case CGPath::Element::Kind::closeSubpath:
            cairo_close_path(cairo);
            break;
        }
    }
}

void appendRoundedRect(cairo_t* cairo, const CGRect& rect, double radius, CACornerMask corners)
{
    const double x = rect.origin.x;
    const double y = rect.origin.y;
    const double width = rect.size.width;
    const double height = rect.size.height;
    // A 100 by 40 rect asked for radius 30 gets 20, so that two arcs on one side meet but never
    // overlap.
    const double limit = std::max(0.0, std::min(width, height) / 2);
    const double r = std::isfinite(radius) ? std::clamp(radius, 0.0, limit) : 0.0;
    const auto rounded = [&](CACornerMask corner) {
        return r > 0 && (corners & corner) != 0;
    };
    constexpr double pi = std::numbers::pi;

    // Without a new subpath, the first arc would be joined by a line to whatever point the context
    // was left at.
    cairo_new_sub_path(cairo);
    // Angles grow from the x axis towards the y axis, clockwise with y pointing down, so pi to 1.5
    // pi runs from the left edge to the top. cairo_arc() draws a line from the current point to
    // its start, which makes the straight sides.
    if (rounded(kCALayerMinXMinYCorner))
        cairo_arc(cairo, x + r, y + r, r, pi, 1.5 * pi);
    else
        cairo_move_to(cairo, x, y);
    if (rounded(kCALayerMaxXMinYCorner))
        cairo_arc(cairo, x + width - r, y + r, r, 1.5 * pi, 2 * pi);
    else
        cairo_line_to(cairo, x + width, y);
    if (rounded(kCALayerMaxXMaxYCorner))
        cairo_arc(cairo, x + width - r, y + height - r, r, 0, 0.5 * pi);
    else
        cairo_line_to(cairo, x + width, y + height);
    if (rounded(kCALayerMinXMaxYCorner))
        cairo_arc(cairo, x + r, y + height - r, r, 0.5 * pi, pi);
    else
        cairo_line_to(cairo, x, y + height);
    cairo_close_path(cairo);
}
