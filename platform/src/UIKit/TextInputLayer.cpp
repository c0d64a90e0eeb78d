/*
 * Keeps the text and the placeholder in two layouts of one shared style and chooses between them
 * only when it draws. A one-line layer leaves centring and clipping to the layout's draw(), while
 * a wrapped layer clips to its bounds itself and draws its lines from the layer's origin, so that
 * moving the bounds scrolls them.
 */
#include "TextInputLayer.h"

#include "QuartzCore/CGContextBacking.h"

#include "Foundation/NSThread.h"
#include "UIKit/UIColor.h"
#include "UIKit/UIFont.h"

#include <algorithm>
#include <utility>

constexpr double defaultFontSize = 17;
// The grey a placeholder shows in, whatever the text's colour.
constexpr CGColor placeholderColor {0.7, 0.7, 0.7, 1};

TextInputLayer::TextInputLayer(Lines lines)
    : lines_(lines)
{
    // Gives both layouts the default style; setFont() reads lines_, which must be set by then.
    setFont(nullptr);
}

void TextInputLayer::setText(std::string text)
{
    assertMainThread();
    text_.setText(std::move(text));
}

void TextInputLayer::appendText(std::string_view text)
{
    assertMainThread();
    text_.appendText(text);
}

void TextInputLayer::setPlaceholder(std::string placeholder)
{
    assertMainThread();
    placeholder_.setText(std::move(placeholder));
}

void TextInputLayer::setFont(const UIFont* font)
{
    assertMainThread();
    TextStyle style = textStyleOf(font ? *font : *UIFont::systemFontOfSize(defaultFontSize));
    // textStyleOf() gives one line truncated at its tail: 0 lifts the line limit, and word
    // wrapping turns the truncation off.
    if (lines_ == Lines::wrapped) {
        style.numberOfLines = 0;
        style.lineBreakMode = NSLineBreakMode::byWordWrapping;
    }
    text_.setStyle(style);
    placeholder_.setStyle(style);
}

void TextInputLayer::setTextColor(const UIColor* color)
{
    assertMainThread();
    textColor_ = color ? color->CGColor() : CGColor {0, 0, 0, 1};
}

void TextInputLayer::setAlignment(NSTextAlignment alignment)
{
    assertMainThread();
    alignment_ = alignment;
}

void TextInputLayer::setInsets(double left, double right)
{
    assertMainThread();
    leftInset_ = left;
    rightInset_ = right;
}

void TextInputLayer::drawInContext(CGContext& context) const
{
    const CGRect area = bounds();
    cairo_t* cairo = context.backing().cairo.get();
    // Insets wider than the bounds leave a width of 0, not a negative one, as with 60 and 60 in
    // 100 points.
    const CGRect textArea {{area.origin.x + leftInset_, area.origin.y},
        {std::max(area.size.width - leftInset_ - rightInset_, 0.0), area.size.height}};
    if (lines_ == Lines::one) {
        const bool showsPlaceholder = text_.text().empty();
        (showsPlaceholder ? placeholder_ : text_)
            .layout(textArea.size.width)
            .draw(cairo, textArea, showsPlaceholder ? placeholderColor : textColor_, alignment_);
        return;
    }
    // The lines start at the top of the content, the layer's origin, over which scrolling
    // moves the bounds; what passes the bottom of the bounds is cut off.
    const TextLayout& lines = text_.layout(textArea.size.width);
    cairo_save(cairo);
    cairo_new_path(cairo);
    cairo_rectangle(cairo, area.origin.x, area.origin.y, area.size.width, area.size.height);
    cairo_clip(cairo);
    // The rectangle is as high as the lines rounded up, so the centring in draw() shifts them by
    // 0. With bounds 50 high scrolled to y 100, the part of the lines from 100 to 150 shows.
    lines.draw(cairo, {{leftInset_, 0}, {textArea.size.width, lines.size().height}}, textColor_, alignment_);
    cairo_restore(cairo);
}
