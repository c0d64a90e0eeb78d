/*
 * Keeps a text and its style with up to two layouts, made on demand and dropped when either really
 * changes.
 */
#include "LabelTextLayout.h"

#include <algorithm>
#include <utility>

void LabelTextLayout::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    layouts_ = {};
}

void LabelTextLayout::appendText(std::string_view text)
{
    if (text.empty())
        return;
    text_.append(text);
    layouts_ = {};
}

void LabelTextLayout::setStyle(const TextStyle& style)
{
    if (style == style_)
        return;
    style_ = style;
    layouts_ = {};
}

// With layouts A and B held, asking for B reorders them to B, A; a width neither fits drops B and
// leaves the new one before A. The reference lasts until its layout is dropped, so don't keep it.
const TextLayout& LabelTextLayout::layout(double width)
{
    const auto found = std::find_if(layouts_.begin(), layouts_.end(),
        [width](const auto& layout) { return layout && layout->fitsWidth(width); });
    if (found != layouts_.end()) {
        std::rotate(layouts_.begin(), found, found + 1);
        return *layouts_.front();
    }
    std::rotate(layouts_.begin(), layouts_.end() - 1, layouts_.end());
    layouts_.front() = std::make_unique<const TextLayout>(text_, style_, width);
    return *layouts_.front();
}
