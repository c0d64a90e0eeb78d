#pragma once

#include "QuartzCore/CGPoint.h"
#include "QuartzCore/CGRect.h"

#include <array>
#include <vector>

/// A path as shape layers hold it: a list of subpaths made of straight lines and cubic
/// Bézier curves, which a renderer walks element by element. A value type; equal paths
/// have the same elements.
class CGPath {
public:
    struct Element {
        enum class Kind { moveTo, lineTo, curveTo, closeSubpath };
        Kind kind = Kind::moveTo;
        /// moveTo and lineTo use points[0]; curveTo uses the two control points then the end.
        std::array<CGPoint, 3> points = {};

        friend bool operator==(const Element&, const Element&) = default;
    };

    /// The outline of a rectangle, clockwise from its minimum corner.
    static CGPath withRect(const CGRect& rect);
    /// The ellipse that fills a rectangle, as four cubic curves.
    static CGPath withEllipseInRect(const CGRect& rect);

    void moveTo(CGPoint point);
    void addLineTo(CGPoint point);
    void addCurveTo(CGPoint control1, CGPoint control2, CGPoint end);
    void closeSubpath();

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }
    /// The smallest rectangle holding every point of the path, control points included;
    /// CGRectZero for an empty path.
    CGRect boundingBox() const;

    friend bool operator==(const CGPath&, const CGPath&) = default;

private:
    std::vector<Element> elements_;
};
