#pragma once

#include "ObjC/NSObject.h"
#include "QuartzCore/CGPath.h"

#include <cstdint>
#include <memory>

/// The corners of a rectangle, as a bit set.
using UIRectCorner = std::uint32_t;
inline constexpr UIRectCorner UIRectCornerTopLeft = 1;
inline constexpr UIRectCorner UIRectCornerTopRight = 2;
inline constexpr UIRectCorner UIRectCornerBottomLeft = 4;
inline constexpr UIRectCorner UIRectCornerBottomRight = 8;
inline constexpr UIRectCorner UIRectCornerAllCorners = 15;

/// A shape made for a shape layer: a rectangle, an oval or a rectangle with some corners
/// rounded, handed over as a CGPath. Main thread only, like the layers that use it.
class UIBezierPath : public NSObject {
public:
    explicit UIBezierPath(::CGPath path);

    static std::shared_ptr<UIBezierPath> bezierPathWithRect(const CGRect& rect);
    /// The ellipse inscribed in rect; a circle when rect is a square.
    static std::shared_ptr<UIBezierPath> bezierPathWithOvalInRect(const CGRect& rect);
    /// The rectangle with the given corners rounded by elliptical arcs of cornerRadii (each
    /// radius limited to half the rectangle's side); the other corners stay square.
    static std::shared_ptr<UIBezierPath> bezierPathWithRoundedRect(
        const CGRect& rect, UIRectCorner corners, CGSize cornerRadii);

    const ::CGPath& CGPath() const { return path_; }
    /// The path's bounding box, control points included.
    CGRect bounds() const { return path_.boundingBox(); }

private:
    ::CGPath path_;
};
