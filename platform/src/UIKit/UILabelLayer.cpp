/*
 * Passes a label's text and style to a LabelTextLayout and keeps colour and alignment aside, as
 * the layout takes those when it draws. Measuring uses the caller's width, drawing the width of
 * the bounds.
 */
#include "UILabelLayer.h"

#include "QuartzCore/CGContextBacking.h"

#include "Foundation/NSThread.h"

#include <utility>

void UILabelLayer::setLabelText(UILabelText text)
{
    assertMainThread();
    color_ = text.color;
    alignment_ = text.alignment;
    text_.setText(std::move(text.text));
    text_.setStyle(text.style);
}

CGSize UILabelLayer::textSize(double width) const
{
    assertMainThread();
    return text_.size(width);
}

void UILabelLayer::drawInContext(CGContext& context) const
{
    const CGRect area = bounds();
    text_.layout(area.size.width).draw(context.backing().cairo.get(), area, color_, alignment_);
}
