/*
 * Makes colours from red, green, blue and alpha components, kept as given without clamping; the
 * white and named factories all end in the same constructor. The readers allow for a colour
 * without components and then answer with a default CGColor.
 */
#include "UIKit/UIColor.h"

UIColor::UIColor(double red, double green, double blue, double alpha)
    : components_(::CGColor {red, green, blue, alpha})
{
}

std::shared_ptr<UIColor> UIColor::colorWithRed(double red, double green, double blue, double alpha)
{
    return std::make_shared<UIColor>(red, green, blue, alpha);
}

std::shared_ptr<UIColor> UIColor::colorWithWhite(double white, double alpha)
{
    return std::make_shared<UIColor>(white, white, white, alpha);
}

std::shared_ptr<UIColor> UIColor::clearColor()
{
    return colorWithWhite(0, 0);
}

std::shared_ptr<UIColor> UIColor::whiteColor()
{
    return colorWithWhite(1, 1);
}

std::shared_ptr<UIColor> UIColor::blackColor()
{
    return colorWithWhite(0, 1);
}

std::shared_ptr<UIColor> UIColor::systemBlueColor()
{
    // The 122.0 keeps the division in floating point, giving about 0.478; 122 / 255 in integers
    // would be 0.
    return colorWithRed(0, 122.0 / 255, 1, 1);
}

// The outputs are written even when the result is false, so a caller that ignores the result still
// reads defined values.
bool UIColor::getRed(double& red, double& green, double& blue, double& alpha) const
{
    const ::CGColor color = CGColor();
    red = color.red;
    green = color.green;
    blue = color.blue;
    alpha = color.alpha;
    return components_.has_value();
}

::CGColor UIColor::CGColor() const
{
    return components_.value_or(::CGColor {});
}
