#pragma once

#include "QuartzCore/CALayer.h"
#include "QuartzCore/CGColor.h"
#include "UIKit/NSTextAlignment.h"

#include <string>

// What a label's layer draws: the label's text and how to show it.
struct UILabelText {
    std::string text; // well-formed UTF-8
    double pointSize = 0;
    bool bold = false;
    CGColor color;
    NSTextAlignment alignment = NSTextAlignment::natural;
    int numberOfLines = 1;
};

// The backing layer of a label, "_UILabelLayer" as on the platform: draws the label's text
// with Cairo's toy text API in the sans-serif face, laid out by LabelTextLayout. Main
// thread only.
class UILabelLayer final : public CALayer {
public:
    std::string className() const override { return "_UILabelLayer"; }

    void setLabelText(UILabelText text);

protected:
    void drawInContext(CGContext& context) const override;

private:
    UILabelText text_;
};
