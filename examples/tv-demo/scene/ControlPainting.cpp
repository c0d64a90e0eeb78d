/*
 * Gives three UIKit controls a look built from plain layers. Each paint function first calls
 * repaint, which swaps the earlier PaintedLayer for an empty one, and then adds titles, a pill or
 * dots to that layer. Positions come from the size passed in, and the control's state is read once
 * per call, so a new size, selection or page shows only after painting again.
 */
#include "scene/ControlPainting.h"

#include "scene/DemoStyle.h"

#include <QuartzCore/CALayer.h>
#include <QuartzCore/CAShapeLayer.h>
#include <QuartzCore/CGContext.h>
#include <QuartzCore/CGImage.h>
#include <UIKit/UIActivityIndicatorView.h>
#include <UIKit/UIBezierPath.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIGraphics.h>
#include <UIKit/UIImage.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIPageControl.h>
#include <UIKit/UISegmentedControl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tvdemo {

namespace {
// What the app painted on a control, told apart from the layers of its subviews.
class PaintedLayer final : public CALayer { };
} // namespace

// A fresh painted layer over the control's bounds, in place of any painted before.
static std::shared_ptr<CALayer> repaint(CALayer& controlLayer, CGSize size)
{
    // A list of its own, so that removing a layer does not disturb the walk over it.
    const auto sublayers = controlLayer.sublayers();
    for (const auto& sublayer : sublayers) {
        if (std::dynamic_pointer_cast<PaintedLayer>(sublayer))
            sublayer->removeFromSuperlayer();
    }
    auto painted = std::make_shared<PaintedLayer>();
    painted->setFrame({{0, 0}, size});
    // Index 0 puts the paint beneath the layers of the control's subviews.
    controlLayer.insertSublayer(painted, 0);
    return painted;
}

// A layer showing text as a label of that frame would.
static std::shared_ptr<CALayer> makeTextLayer(const std::string& text, const std::shared_ptr<UIFont>& font,
    const std::shared_ptr<UIColor>& color, NSTextAlignment alignment, const CGRect& frame)
{
    // This label never joins a view hierarchy; it only draws the text. It sits at the origin
    // because the layer returned carries the position.
    auto label = std::make_shared<UILabel>(CGRect {{0, 0}, frame.size});
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setNumberOfLines(0);
    auto layer = std::make_shared<CALayer>();
    layer->setFrame(frame);
    // Not opaque, so that the pill behind a selected title shows through.
    UIGraphicsBeginImageContextWithOptions(frame.size, /*opaque=*/false, 1);
    if (auto context = UIGraphicsGetCurrentContext()) {
        label->layer()->renderInContext(*context);
        if (auto image = UIGraphicsGetImageFromCurrentImageContext())
            layer->setContents(image->CGImage());
    }
    // Runs even when there was no context or image, to balance the begin call; the layer then
    // simply has no contents.
    UIGraphicsEndImageContext();
    return layer;
}

static std::shared_ptr<CAShapeLayer> makeDot(const CGRect& frame, CGColor color)
{
    // The frame places the dot, while its path is in the dot's own coordinates and so starts at
    // zero.
    auto dot = std::make_shared<CAShapeLayer>();
    dot->setFrame(frame);
    dot->setPath(UIBezierPath::bezierPathWithOvalInRect({{0, 0}, frame.size})->CGPath());
    dot->setFillColor(color);
    return dot;
}

void paintSegments(UISegmentedControl& control, CGSize size)
{
    const auto painted = repaint(*control.layer(), size);
    const int count = control.numberOfSegments();
    // Checked after repaint, so that a control left without segments still loses its old paint,
    // and before the division by count.
    if (count == 0)
        return;
    constexpr double inset = 6;
    const double segmentWidth = size.width / count;
    for (int index = 0; index < count; ++index) {
        const bool selected = index == control.selectedSegmentIndex();
        // For three segments in 600 by 60, each is 200 wide: the middle one starts at x 206 and is
        // 188 by 48, which makes its pill's radius 24.
        const CGRect frame {
            {segmentWidth * index + inset, inset}, {segmentWidth - 2 * inset, size.height - 2 * inset}};
        if (selected) {
            auto pill = std::make_shared<CALayer>();
            pill->setFrame(frame);
            pill->setBackgroundColor(CGColor {0.96, 0.96, 0.96, 1});
            pill->setCornerRadius(frame.size.height / 2);
            painted->addSublayer(pill);
        }
        // Added after the pill, so that the title lies over it.
        painted->addSublayer(
            makeTextLayer(control.titleForSegmentAtIndex(static_cast<std::size_t>(index)).value_or(""),
                UIFont::systemFontOfSize(28, selected ? UIFontWeightSemibold : UIFontWeightRegular),
                selected ? backgroundColor() : secondaryTextColor(), NSTextAlignment::center, frame));
    }
}

void paintPageDots(UIPageControl& control, CGSize size)
{
    const auto painted = repaint(*control.layer(), size);
    constexpr double dotSize = 14;
    constexpr double gap = 18;
    const int pages = control.numberOfPages();
    // Three pages take 3 * 14 + 2 * 18 = 78, so in a width of 200 the dots start at x 61, 93 and
    // 125.
    const double width = pages * dotSize + std::max(pages - 1, 0) * gap;
    double x = (size.width - width) / 2;
    for (int page = 0; page < pages; ++page, x += dotSize + gap) {
        const CGColor color
            = page == control.currentPage() ? CGColor {0.96, 0.96, 0.96, 1} : CGColor {0.96, 0.96, 0.96, 0.3};
        painted->addSublayer(makeDot({{x, (size.height - dotSize) / 2}, {dotSize, dotSize}}, color));
    }
}

void paintSpinner(UIActivityIndicatorView& indicator, CGSize size)
{
    const auto painted = repaint(*indicator.layer(), size);
    constexpr int dots = 8;
    const double radius = std::min(size.width, size.height) / 2;
    // In 100 by 100 the radius is 50 and a dot 18 across; centres lie 41 from the middle, so the
    // dots' outer edges just reach the bounds.
    const double dotSize = radius * 0.36;
    for (int index = 0; index < dots; ++index) {
        const double angle = 2 * std::numbers::pi * index / dots;
        const double centreX = size.width / 2 + (radius - dotSize / 2) * std::cos(angle);
        const double centreY = size.height / 2 + (radius - dotSize / 2) * std::sin(angle);
        // Falls from 1 for the first dot, at the right, to 0.23 for the eighth.
        const double alpha = 1.0 - 0.11 * index;
        painted->addSublayer(makeDot({{centreX - dotSize / 2, centreY - dotSize / 2}, {dotSize, dotSize}},
            CGColor {0.96, 0.96, 0.96, alpha}));
    }
}

} // namespace tvdemo
