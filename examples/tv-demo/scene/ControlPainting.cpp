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
#include <UIKit/UITextView.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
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
    const auto sublayers = controlLayer.sublayers();
    for (const auto& sublayer : sublayers) {
        if (std::dynamic_pointer_cast<PaintedLayer>(sublayer))
            sublayer->removeFromSuperlayer();
    }
    auto painted = std::make_shared<PaintedLayer>();
    painted->setFrame({{0, 0}, size});
    controlLayer.insertSublayer(painted, 0);
    return painted;
}

// A layer showing text as a label of that frame would.
static std::shared_ptr<CALayer> makeTextLayer(const std::string& text, const std::shared_ptr<UIFont>& font,
    const std::shared_ptr<UIColor>& color, NSTextAlignment alignment, const CGRect& frame)
{
    auto label = std::make_shared<UILabel>(CGRect {{0, 0}, frame.size});
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setNumberOfLines(0);
    auto layer = std::make_shared<CALayer>();
    layer->setFrame(frame);
    UIGraphicsBeginImageContextWithOptions(frame.size, /*opaque=*/false, 1);
    if (auto context = UIGraphicsGetCurrentContext()) {
        label->layer()->renderInContext(*context);
        if (auto image = UIGraphicsGetImageFromCurrentImageContext())
            layer->setContents(image->CGImage());
    }
    UIGraphicsEndImageContext();
    return layer;
}

static std::shared_ptr<CAShapeLayer> makeDot(const CGRect& frame, CGColor color)
{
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
    if (count == 0)
        return;
    constexpr double inset = 6;
    const double segmentWidth = size.width / count;
    for (int index = 0; index < count; ++index) {
        const bool selected = index == control.selectedSegmentIndex();
        const CGRect frame {
            {segmentWidth * index + inset, inset}, {segmentWidth - 2 * inset, size.height - 2 * inset}};
        if (selected) {
            auto pill = std::make_shared<CALayer>();
            pill->setFrame(frame);
            pill->setBackgroundColor(CGColor {0.96, 0.96, 0.96, 1});
            pill->setCornerRadius(frame.size.height / 2);
            painted->addSublayer(pill);
        }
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
    const double dotSize = radius * 0.36;
    for (int index = 0; index < dots; ++index) {
        const double angle = 2 * std::numbers::pi * index / dots;
        const double centreX = size.width / 2 + (radius - dotSize / 2) * std::cos(angle);
        const double centreY = size.height / 2 + (radius - dotSize / 2) * std::sin(angle);
        const double alpha = 1.0 - 0.11 * index;
        painted->addSublayer(makeDot({{centreX - dotSize / 2, centreY - dotSize / 2}, {dotSize, dotSize}},
            CGColor {0.96, 0.96, 0.96, alpha}));
    }
}

// The words of text in lines of at most width points, measured as the label measures them
// (half the point size a character) with a little room for wider glyphs.
static std::string wrapped(const std::string& text, double pointSize, double width)
{
    const auto perLine = static_cast<std::size_t>(std::max(1.0, width / (pointSize * 0.55)));
    std::istringstream words(text);
    std::string result;
    std::string line;
    for (std::string word; words >> word;) {
        if (!line.empty() && line.size() + 1 + word.size() > perLine) {
            result += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return result + line;
}

void paintText(UITextView& textView, CGSize size)
{
    const auto painted = repaint(*textView.layer(), size);
    const auto font = textView.font() ? textView.font() : UIFont::systemFontOfSize(17);
    const std::string lines = wrapped(textView.text(), font->pointSize(), size.width);
    const auto lineCount = static_cast<double>(std::count(lines.begin(), lines.end(), '\n') + 1);
    // Lines past the bottom are cut off, as a text view shows only what fits until scrolled.
    textView.layer()->setMasksToBounds(true);
    const double height = std::ceil(lineCount * font->pointSize() * 1.2);
    painted->addSublayer(makeTextLayer(lines, font, textView.textColor() ? textView.textColor() : textColor(),
        textView.textAlignment(), {{0, 0}, {size.width, height}}));
}

void paintPlaceholder(UIView& field, const std::string& placeholder, CGSize size)
{
    constexpr double inset = 32;
    const auto painted = repaint(*field.layer(), size);
    painted->addSublayer(makeTextLayer(placeholder, UIFont::systemFontOfSize(30), secondaryTextColor(),
        NSTextAlignment::left, {{inset, 0}, {size.width - 2 * inset, size.height}}));
}

} // namespace tvdemo
