#pragma once

#include "PangoHandles.h"

#include "QuartzCore/CGColor.h"
#include "QuartzCore/CGRect.h"
#include "UIKit/NSLineBreakMode.h"
#include "UIKit/NSTextAlignment.h"

#include <cairo.h>

#include <string_view>

class UIFont;

// How a view sets its text into lines.
struct TextStyle {
    double pointSize = 17;
    bool bold = false;
    int numberOfLines = 1; // 0 or less: every line
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byTruncatingTail;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One line in font, truncated at its tail.
TextStyle textStyleOf(const UIFont& font);

// A text laid out by Pango in the platform's fonts (TextFonts.h) for a width: wrapped at words
// to the width when it may take several lines, at most numberOfLines lines, its last line
// truncated with "…" or cut as the line break mode says. What it measures is what it draws.
// One line truncated at its tail is laid out only as far as it shows, so a long text costs no
// more than its start. Bytes that are not UTF-8 are set as U+FFFD. Main thread only.
class TextLayout {
public:
    // A width that is not above 0, or not finite, sets every line at its own length.
    TextLayout(std::string_view text, const TextStyle& style, double width);

    // The lines' width and height, rounded up to whole points; zero for no text.
    CGSize size() const;
    // Whether laying the text out for width would set the same lines: true from the lines'
    // own width up to the width they were laid out for.
    bool fitsWidth(double width) const;
    // Draws the lines in color within bounds, each aligned as alignment says, together centred
    // vertically; nothing shows outside bounds.
    void draw(cairo_t* cairo, const CGRect& bounds, const CGColor& color, NSTextAlignment alignment) const;

private:
    PangoObject<PangoLayout> layout_; // none for no text
    double width_ = 0; // the lines' own, in points
    double height_ = 0;
    double narrowest_ = 0; // the widths the lines stay the same for
    double widest_ = 0;
};
