#include "TextLayout.h"

#include "PangoCallScope.h"
#include "QuartzCore/CairoDrawing.h"
#include "TextFonts.h"

#include "Foundation/NSThread.h"
#include "Foundation/UTF8.h"
#include "UIKit/UIFont.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

constexpr double unbounded = std::numeric_limits<double>::infinity();

TextStyle textStyleOf(const UIFont& font)
{
    TextStyle style;
    style.pointSize = font.pointSize();
    style.bold = (font.fontDescriptor().symbolicTraits() & UIFontDescriptorTraitBold) != 0;
    return style;
}

// Pango takes well-formed UTF-8 without NULs: anything else is set as U+FFFD.
static std::string drawableText(std::string_view text)
{
    if (isValidUTF8(text) && text.find('\0') == std::string_view::npos)
        return std::string(text);
    std::string drawable;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto codePoint = decodeUTF8(text, offset);
        appendUTF8(drawable, codePoint && codePoint->value != 0 ? codePoint->value : U'\uFFFD');
        offset += codePoint ? codePoint->length : 1;
    }
    return drawable;
}

// The length of the paragraph break that starts at offset, as Pango splits paragraphs; 0
// where none starts.
static std::size_t paragraphBreakLength(std::string_view text, std::size_t offset)
{
    const std::string_view rest = text.substr(offset);
    if (rest.starts_with("\r\n") || rest.starts_with("\xE2\x80\xA9"))
        return rest[0] == '\r' ? 2 : 3;
    return !rest.empty() && (rest[0] == '\n' || rest[0] == '\r') ? 1 : 0;
}

// text with each paragraph break before cut made a line break and each one after it a space:
// one paragraph, whose lines from cut on Pango may truncate as one.
static std::string joinedFrom(std::string_view text, std::size_t cut)
{
    std::string joined;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const auto length = paragraphBreakLength(text, offset)) {
            joined += offset < cut ? "\xE2\x80\xA8" : " ";
            offset += length;
        } else {
            joined += text[offset++];
        }
    }
    return joined;
}

// The text up to end, without the paragraph break it may end in.
static std::string_view shownUpTo(std::string_view text, std::size_t end)
{
    std::string_view shown = text.substr(0, end);
    for (std::size_t length : {3, 2, 1}) {
        if (shown.size() >= length && paragraphBreakLength(shown, shown.size() - length) == length)
            return shown.substr(0, shown.size() - length);
    }
    return shown;
}

static int pangoUnits(double points)
{
    return static_cast<int>(std::clamp(std::floor(points * PANGO_SCALE), 1.0, double(INT_MAX / 2)));
}

static PangoEllipsizeMode ellipsizeMode(NSLineBreakMode mode)
{
    switch (mode) {
    case NSLineBreakMode::byTruncatingHead:
        return PANGO_ELLIPSIZE_START;
    case NSLineBreakMode::byTruncatingMiddle:
        return PANGO_ELLIPSIZE_MIDDLE;
    case NSLineBreakMode::byTruncatingTail:
        return PANGO_ELLIPSIZE_END;
    case NSLineBreakMode::byWordWrapping:
    case NSLineBreakMode::byCharWrapping:
    case NSLineBreakMode::byClipping:
        break;
    }
    return PANGO_ELLIPSIZE_NONE;
}

static void setLayoutText(PangoLayout* layout, std::string_view text)
{
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
}

// Sets text in layout, in at most lineLimit lines (when above 0). Pango limits the lines of
// each paragraph: past the limit, the shown lines are made one paragraph, whose last line
// then takes the rest of the text to truncate, or ends where the limit cuts it.
static void setText(PangoLayout* layout, const std::string& text, int lineLimit, bool truncates)
{
    setLayoutText(layout, text);
    if (lineLimit <= 0 || pango_layout_get_line_count(layout) <= lineLimit)
        return;
    if (truncates) {
        const auto cut
            = static_cast<std::size_t>(pango_layout_get_line_readonly(layout, lineLimit - 1)->start_index);
        setLayoutText(layout, joinedFrom(text, cut));
    } else {
        const auto end
            = static_cast<std::size_t>(pango_layout_get_line_readonly(layout, lineLimit)->start_index);
        setLayoutText(layout, shownUpTo(text, end));
    }
}

// The length of text's first length bytes, less the start of a character they may end in.
static std::size_t characterBoundaryAtOrBefore(std::string_view text, std::size_t length)
{
    for (int step = 0; step < 3 && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80;
         ++step)
        --length;
    return length;
}

// The first start of text that setLine() lays out; a line of a view rarely shows more.
constexpr std::size_t firstStartLength = 256;

// Sets text in layout as one line that is truncated at its tail for a width. Such a line shows
// only the start of the text that fills the width, and laying out all of a long text costs
// time and memory in its length (a field typed 16 MiB into would take seconds and gigabytes
// each time it is drawn). So starts of the text, each twice as long as the one before, are
// laid out until one is truncated, which then shows what the whole text would, or the
// whole text is.
static void setLine(PangoLayout* layout, std::string_view text)
{
    for (std::size_t length = firstStartLength; length < text.size(); length *= 2) {
        setText(layout, drawableText(text.substr(0, characterBoundaryAtOrBefore(text, length))), 1, true);
        if (pango_layout_is_ellipsized(layout))
            return;
    }
    setText(layout, drawableText(text), 1, true);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, double width)
{
    assertMainThread();
    if (text.empty() || !std::isfinite(style.pointSize) || style.pointSize <= 0)
        return;
    const PangoCallScope scope;
    layout_.reset(pango_layout_new(platformTextContext()));
    PangoLayout* layout = layout_.get();
    pango_layout_set_font_description(layout, platformFont(style.pointSize, style.bold).get());
    // Every line as high as the font's, also one whose glyphs the fonts lack (shown as boxes).
    const PangoAttrListHandle attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(),
        pango_attr_line_height_new_absolute(platformLineHeight(style.pointSize, style.bold)));
    pango_layout_set_attributes(layout, attributes.get());

    const int lineLimit = std::max(style.numberOfLines, 0);
    const PangoEllipsizeMode ellipsize = ellipsizeMode(style.lineBreakMode);
    // One line that is not truncated is never given a width, so it cannot wrap; it stays the
    // same at any width.
    const bool widthMatters = lineLimit != 1 || ellipsize != PANGO_ELLIPSIZE_NONE;
    const bool given = widthMatters && std::isfinite(width) && width > 0;
    if (given)
        pango_layout_set_width(layout, pangoUnits(width));
    pango_layout_set_wrap(layout,
        style.lineBreakMode == NSLineBreakMode::byCharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    if (lineLimit > 0 && ellipsize != PANGO_ELLIPSIZE_NONE) {
        pango_layout_set_ellipsize(layout, ellipsize);
        pango_layout_set_height(layout, -lineLimit); // lines of each paragraph
    }
    if (lineLimit == 1 && ellipsize == PANGO_ELLIPSIZE_END && given)
        setLine(layout, text);
    else
        setText(layout, drawableText(text), lineLimit, ellipsize != PANGO_ELLIPSIZE_NONE);

    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    width_ = static_cast<double>(logical.width) / PANGO_SCALE;
    height_ = static_cast<double>(logical.height) / PANGO_SCALE;
    widest_ = given ? width : unbounded;
    // A truncated line fills the width it was given, so it serves that width only.
    narrowest_ = !widthMatters ? 0 : pango_layout_is_ellipsized(layout) ? width : width_;
}

CGSize TextLayout::size() const
{
    if (!layout_)
        return CGSizeZero;
    return {std::ceil(width_), std::ceil(height_)};
}

bool TextLayout::fitsWidth(double width) const
{
    if (!layout_)
        return true;
    if (!std::isfinite(width) || width <= 0)
        return widest_ == unbounded;
    return width >= narrowest_ && width <= widest_;
}

// Where a line of width starts within bounds.
static double lineStart(NSTextAlignment alignment, bool rightToLeft, const CGRect& bounds, double width)
{
    switch (alignment) {
    case NSTextAlignment::center:
        return bounds.origin.x + (bounds.size.width - width) / 2;
    case NSTextAlignment::right:
        return bounds.origin.x + bounds.size.width - width;
    case NSTextAlignment::natural:
        if (rightToLeft)
            return bounds.origin.x + bounds.size.width - width;
        break;
    case NSTextAlignment::left:
    case NSTextAlignment::justified:
        break;
    }
    return bounds.origin.x;
}

void TextLayout::draw(
    cairo_t* cairo, const CGRect& bounds, const CGColor& color, NSTextAlignment alignment) const
{
    assertMainThread();
    if (!layout_ || !isDrawable(bounds))
        return;
    const PangoCallScope scope;
    cairo_save(cairo);
    cairo_new_path(cairo);
    cairo_rectangle(cairo, bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height);
    cairo_clip(cairo);
    setSourceColor(cairo, color);
    const double top = bounds.origin.y + std::round((bounds.size.height - height_) / 2);
    const PangoLayoutIterHandle line(pango_layout_get_iter(layout_.get()));
    do {
        PangoLayoutLine* shown = pango_layout_iter_get_line_readonly(line.get());
        PangoRectangle logical;
        pango_layout_line_get_extents(shown, nullptr, &logical);
        const double start = lineStart(alignment, shown->resolved_dir == PANGO_DIRECTION_RTL, bounds,
            static_cast<double>(logical.width) / PANGO_SCALE);
        const double baseline = static_cast<double>(pango_layout_iter_get_baseline(line.get())) / PANGO_SCALE;
        cairo_move_to(cairo, start - static_cast<double>(logical.x) / PANGO_SCALE, top + baseline);
        pango_cairo_show_layout_line(cairo, shown);
    } while (pango_layout_iter_next_line(line.get()));
    cairo_restore(cairo);
}
