/*
 * Draws a layer tree into a Cairo context. For each layer renderInContext() paints background,
 * contents, its own drawing, sublayers and finally the border, and it recurses with the context
 * moved to each sublayer's origin. Every cairo_save() and group must be closed in reverse order,
 * since the layers share one context.
 */
#include "QuartzCore/CALayer.h"

#include "CGContextBacking.h"
#include "CGImageBacking.h"
#include "CairoDrawing.h"

#include "Foundation/NSThread.h"
#include "QuartzCore/CGImage.h"

#include <algorithm>
#include <cmath>
#include <mutex>

// The corner radius that rounding a rectangle of size actually uses.
static double effectiveCornerRadius(double radius, const CGSize& size)
{
    if (!std::isfinite(radius) || radius <= 0)
        return 0;
    // At most half the shorter side: a radius of 30 on a 100 × 40 layer becomes 20.
    return std::min(radius, std::max(0.0, std::min(size.width, size.height) / 2));
}

// A CGImage in the contents fills area, scaled; anything else shows nothing.
static void drawContents(cairo_t* cairo, const NSObject* contents, const CGRect& area)
{
    const auto* image = dynamic_cast<const CGImage*>(contents);
    if (!image || image->width() == 0 || image->height() == 0 || area.size.width <= 0
        || area.size.height <= 0)
        return;
    const auto& backing = image->backing();
    // Held until the restore below drops the source: until then Cairo may read the surface.
    std::scoped_lock lock(backing.cairoMutex);
    cairo_save(cairo);
    cairo_rectangle(cairo, area.origin.x, area.origin.y, area.size.width, area.size.height);
    cairo_clip(cairo);
    // The clip above is already fixed in points, so scaling now affects only the image. A 200 ×
    // 100 pixel image in a 100 × 50 area gets a factor of 0.5. The source must be set after this,
    // because Cairo ties it to the matrix in force at that moment.
    cairo_scale(cairo, area.size.width / static_cast<double>(image->width()),
        area.size.height / static_cast<double>(image->height()));
    cairo_set_source_surface(cairo, backing.surface.get(), 0, 0);
    // Padding keeps the edges of a scaled image from fading into transparency.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

// The border lies inside the bounds, following the rounded corners, above the sublayers.
static void drawBorder(cairo_t* cairo, const CGRect& area, double radius, CACornerMask corners,
    double borderWidth, const CGColor& color)
{
    cairo_save(cairo);
    // The current path is not part of what cairo_save() stores, so leftovers have to be cleared.
    cairo_new_path(cairo);
    appendRoundedRect(cairo, area, radius, corners);
    const CGRect inner = CGRectMake(area.origin.x + borderWidth, area.origin.y + borderWidth,
        area.size.width - 2 * borderWidth, area.size.height - 2 * borderWidth);
    // With the even-odd rule the inner shape becomes a hole. A 100 × 40 area with border 3 and
    // radius 8 gets a 94 × 34 hole with radius 5. Where the border leaves no inside, the whole
    // area is filled.
    if (inner.size.width > 0 && inner.size.height > 0)
        appendRoundedRect(cairo, inner, std::max(0.0, radius - borderWidth), corners);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    setSourceColor(cairo, color);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void CALayer::renderInContext(CGContext& context) const
{
    assertMainThread();
    cairo_t* cairo = context.backing().cairo.get();
    const CGRect frame = this->frame();
    // Returning here, before any cairo_save(), also leaves out the sublayers.
    if (hidden_ || cairo_status(cairo) != CAIRO_STATUS_SUCCESS || !isDrawable(bounds_) || !isDrawable(frame))
        return;
    const double opacity = std::isfinite(opacity_) ? std::clamp(opacity_, 0.0, 1.0) : 0.0;
    if (opacity <= 0)
        return;

    const CGRect area {CGPointZero, bounds_.size};
    const double radius = effectiveCornerRadius(cornerRadius_, bounds_.size);
    cairo_save(cairo);
    // A translucent layer is composed with its sublayers first, then blended as one.
    const bool grouped = opacity < 1;
    if (grouped)
        cairo_push_group(cairo);
    cairo_new_path(cairo);
    if (masksToBounds_) {
        appendRoundedRect(cairo, area, radius, maskedCorners_);
        // Stays in force for everything below, border included. It also consumes the path, which
        // is why the background appends its own.
        cairo_clip(cairo);
    }
    if (backgroundColor_) {
        appendRoundedRect(cairo, area, radius, maskedCorners_);
        setSourceColor(cairo, *backgroundColor_);
        cairo_fill(cairo);
    }
    drawContents(cairo, contents_.get(), area);

    cairo_save(cairo);
    // Own drawing and sublayers use bounds coordinates, so a bounds origin of (0, 20) moves them
    // up by 20. Background, contents and border stay put.
    cairo_translate(cairo, -bounds_.origin.x, -bounds_.origin.y);
    drawInContext(context);
    for (const auto& sublayer : sublayers_) {
        const CGPoint origin = sublayer->frame().origin;
        // Checked before the translation, since the sublayer's own check of its frame would come
        // only after the matrix had changed.
        if (!std::isfinite(origin.x) || !std::isfinite(origin.y))
            continue;
        cairo_save(cairo);
        cairo_translate(cairo, origin.x, origin.y);
        sublayer->renderInContext(context);
        cairo_restore(cairo);
    }
    cairo_restore(cairo);

    if (borderColor_ && std::isfinite(borderWidth_) && borderWidth_ > 0)
        drawBorder(cairo, area, radius, maskedCorners_, borderWidth_, *borderColor_);
    if (grouped) {
        cairo_pop_group_to_source(cairo);
        cairo_paint_with_alpha(cairo, opacity);
    }
    cairo_restore(cairo);
}

void CALayer::drawInContext(CGContext&) const
{
}
