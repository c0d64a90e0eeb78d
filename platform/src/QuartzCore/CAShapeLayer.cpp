/*
 * Stores what the shape drawing reads: path, colours, line width and dash pattern. The setters
 * assert the main thread and accept unusable widths or dashes, which are filtered out when
 * drawing.
 */
#include "QuartzCore/CAShapeLayer.h"

#include "Foundation/NSThread.h"

void CAShapeLayer::setPath(std::optional<CGPath> path)
{
    assertMainThread();
    path_ = std::move(path);
}

void CAShapeLayer::setFillColor(std::optional<CGColor> color)
{
    assertMainThread();
    fillColor_ = color;
}

void CAShapeLayer::setStrokeColor(std::optional<CGColor> color)
{
    assertMainThread();
    strokeColor_ = color;
}

void CAShapeLayer::setLineWidth(double width)
{
    assertMainThread();
    lineWidth_ = width;
}

void CAShapeLayer::setLineDashPattern(std::vector<double> pattern)
{
    assertMainThread();
    lineDashPattern_ = std::move(pattern);
}
