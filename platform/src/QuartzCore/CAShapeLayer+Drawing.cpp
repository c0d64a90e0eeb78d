/*
 * Draws the layer's path, first filled and then stroked, so the stroke covers the edge of the
 * fill. A missing colour skips its step, and a missing or empty path skips both.
 */
#include "QuartzCore/CAShapeLayer.h"

#include "CGContextBacking.h"
#include "CairoDrawing.h"

#include <algorithm>
#include <cmath>

// Cairo puts the whole context into an error state for a dash it cannot use.
static bool isUsableDash(const std::vector<double>& pattern)
{
    const bool valid = std::all_of(
        pattern.begin(), pattern.end(), [](double length) { return std::isfinite(length) && length >= 0; });
    // At least one length must be positive: {0, 0} is refused, and so is an empty pattern, which
    // leaves the stroke solid.
    return valid && std::any_of(pattern.begin(), pattern.end(), [](double length) { return length > 0; });
}

void CAShapeLayer::drawInContext(CGContext& context) const
{
    if (!path_ || path_->isEmpty())
        return;
    cairo_t* cairo = context.backing().cairo.get();
    cairo_save(cairo);
    cairo_new_path(cairo);
    appendPath(cairo, *path_);
    if (fillColor_) {
        setSourceColor(cairo, *fillColor_);
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
        // Preserving keeps the path for the stroke.
        cairo_fill_preserve(cairo);
    }
    if (strokeColor_ && std::isfinite(lineWidth_) && lineWidth_ > 0) {
        setSourceColor(cairo, *strokeColor_);
        cairo_set_line_width(cairo, lineWidth_);
        if (isUsableDash(lineDashPattern_))
            cairo_set_dash(cairo, lineDashPattern_.data(), static_cast<int>(lineDashPattern_.size()), 0);
        cairo_stroke_preserve(cairo);
    }
    // cairo_restore() brings back colour, line width and dash but not the path, so it is cleared
    // by hand.
    cairo_new_path(cairo);
    cairo_restore(cairo);
}
