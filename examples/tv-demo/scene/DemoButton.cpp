/*
 * Builds a button whose size is set both by its frame and by constraints, and whose colours are
 * chosen once from the focused argument.
 */
#include "scene/DemoButton.h"

#include "scene/DemoStyle.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/NSLayoutAnchor.h>
#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIButton.h>
#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>

namespace tvdemo {

std::shared_ptr<UIButton> makeDemoButton(
    const std::string& title, const char* identifier, CGSize size, bool focused)
{
    auto button = std::make_shared<UIButton>(CGRect {{0, 0}, size});
    // Stack views size their buttons by these.
    button->widthAnchor().constraintEqualToConstant(size.width)->setActive(true);
    button->heightAnchor().constraintEqualToConstant(size.height)->setActive(true);
    button->setTitle(title);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(30, UIFontWeightMedium));
    // Focus swaps light and dark: the title takes the screen's background colour while the card
    // takes the text colour.
    button->titleLabel()->setTextColor(focused ? backgroundColor() : textColor());
    button->setBackgroundColor(focused ? textColor() : barColor());
    button->layer()->setCornerRadius(14);
    // Sets the button's state only; the colours above do not follow a later change of focus.
    button->setFocused(focused);
    button->setAccessibilityIdentifier(identifier);
    return button;
}

} // namespace tvdemo
