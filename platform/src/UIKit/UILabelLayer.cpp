#include "UILabelLayer.h"

#include "LabelTextLayout.h"
#include "QuartzCore/CGContextBacking.h"
#include "QuartzCore/CairoDrawing.h"

#include "Foundation/NSThread.h"

#include <cmath>

void UILabelLayer::setLabelText(UILabelText text)
{
    assertMainThread();
    text_ = std::move(text);
}

// How much wider than the bounds a line may be and still be narrowed to fit them.
constexpr double maximumSqueeze = 1.5;

// Where a line of width starts within bounds.
static double lineStart(NSTextAlignment alignment, const CGRect& bounds, double width)
{
    switch (alignment) {
    case NSTextAlignment::center:
        return bounds.origin.x + (bounds.size.width - width) / 2;
    case NSTextAlignment::right:
        return bounds.origin.x + bounds.size.width - width;
    case NSTextAlignment::left:
    case NSTextAlignment::justified:
    case NSTextAlignment::natural:
        break;
    }
    return bounds.origin.x;
}

void UILabelLayer::drawInContext(CGContext& context) const
{
    const CGRect area = bounds();
    const auto lines = wrappedLabelLines(text_.text, text_.numberOfLines, text_.pointSize, area.size.width);
    if (lines.empty() || !std::isfinite(text_.pointSize) || text_.pointSize <= 0)
        return;
    cairo_t* cairo = context.backing().cairo.get();
    cairo_save(cairo);
    cairo_new_path(cairo);
    cairo_rectangle(cairo, area.origin.x, area.origin.y, area.size.width, area.size.height);
    cairo_clip(cairo);
    cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
        text_.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, text_.pointSize);
    cairo_font_extents_t font;
    cairo_font_extents(cairo, &font);
    setSourceColor(cairo, text_.color);

    const double lineHeight = labelLineHeight(text_.pointSize);
    const double top
        = area.origin.y + (area.size.height - lineHeight * static_cast<double>(lines.size())) / 2;
    const double baselineOffset = (lineHeight - font.ascent - font.descent) / 2 + font.ascent;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line(lines[i]); // Cairo takes NUL-terminated text
        cairo_text_extents_t extents;
        cairo_text_extents(cairo, line.c_str(), &extents);
        // The label is sized by a measure, not by the face: a line a little wider than the
        // bounds is narrowed to fit them; a much wider one is clipped.
        const double squeeze
            = extents.x_advance > area.size.width && extents.x_advance <= maximumSqueeze * area.size.width
            ? area.size.width / extents.x_advance
            : 1;
        const double width = extents.x_advance * squeeze;
        cairo_save(cairo);
        cairo_translate(cairo, lineStart(text_.alignment, area, width),
            top + lineHeight * static_cast<double>(i) + baselineOffset);
        cairo_scale(cairo, squeeze, 1);
        cairo_move_to(cairo, 0, 0);
        cairo_show_text(cairo, line.c_str());
        cairo_restore(cairo);
    }
    cairo_restore(cairo);
}
