#pragma once

#include "TextLayout.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

// A view's text in its style, with the layouts last asked of it, so that a view measured
// and then drawn at the size it asked for draws the very lines it was measured by, and a
// view measured again pays nothing. Main thread only.
class LabelTextLayout {
public:
    const std::string& text() const { return text_; }
    // Each drops the layouts when what they were laid out from changes.
    void setText(std::string text);
    // Adds text at the end, in place: a text typed a character at a time costs no more per
    // character as it grows, and is laid out only when next asked.
    void appendText(std::string_view text);
    void setStyle(const TextStyle& style);

    // The text's size wrapped to width; a width that is not above 0, or not finite, wraps
    // nothing.
    CGSize size(double width) { return layout(width).size(); }
    // The text laid out for width, as TextLayout sets it.
    const TextLayout& layout(double width);

private:
    std::string text_;
    TextStyle style_;
    // The most recent first; two serve a view measured at one width and drawn at another.
    std::array<std::unique_ptr<const TextLayout>, 2> layouts_;
};
