#pragma once

#include "LabelTextLayout.h"

#include "QuartzCore/CALayer.h"
#include "QuartzCore/CGColor.h"
#include "UIKit/NSTextAlignment.h"

#include <string>
#include <string_view>

class UIColor;
class UIFont;

// The backing layer of a text field or a text view. It holds the view's text, which grows in
// place as it is typed, and draws it in the view's font, colour and alignment, laid out only
// when drawn: in a field one line, centred vertically and truncated with "…", or while the
// text is empty the placeholder in the placeholder colour; in a text view lines wrapped at
// words to the width from the top, cut off at the bottom. Main thread only.
class TextInputLayer final : public CALayer {
public:
    enum class Lines {
        one,
        wrapped,
    };

    explicit TextInputLayer(Lines lines);

    // A plain layer to whoever reads its class, as before it drew text.
    std::string className() const override { return "CALayer"; }

    const std::string& text() const { return text_.text(); }
    void setText(std::string text);
    void appendText(std::string_view text);
    // Shown while the text is empty; "" shows nothing.
    void setPlaceholder(std::string placeholder);
    // None: the system font of 17 points.
    void setFont(const UIFont* font);
    // None: black.
    void setTextColor(const UIColor* color);
    void setAlignment(NSTextAlignment alignment);
    // Points kept free of text on the left and on the right of the bounds.
    void setInsets(double left, double right);

protected:
    void drawInContext(CGContext& context) const override;

private:
    Lines lines_;
    // Laid out again only when the text or the style changes.
    mutable LabelTextLayout text_;
    mutable LabelTextLayout placeholder_;
    CGColor textColor_ {0, 0, 0, 1};
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    double leftInset_ = 0;
    double rightInset_ = 0;
};
