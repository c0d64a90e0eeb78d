#pragma once

#include "LabelTextLayout.h"

#include "QuartzCore/CALayer.h"
#include "QuartzCore/CGColor.h"
#include "UIKit/NSTextAlignment.h"

#include <string>

// What a label's layer draws: the label's text and how to show it.
struct UILabelText {
    std::string text;
    TextStyle style;
    CGColor color;
    NSTextAlignment alignment = NSTextAlignment::natural;
};

// The backing layer of a label, "_UILabelLayer" as on the platform: holds the label's text laid
// out (LabelTextLayout), which measures the label and draws it in its bounds. Main thread only.
class UILabelLayer final : public CALayer {
public:
    std::string className() const override { return "_UILabelLayer"; }

    void setLabelText(UILabelText text);
    // The text's size wrapped to width, as LabelTextLayout::size() measures it.
    CGSize textSize(double width) const;

protected:
    void drawInContext(CGContext& context) const override;

private:
    CGColor color_;
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    // Laid out again only when the text or its style changes.
    mutable LabelTextLayout text_;
};
