/*
 * Each function asks UIColor for one fixed, fully opaque colour, with components from 0 to 1; the
 * two text colours are greys given by a single white value.
 */
#include "scene/DemoStyle.h"

#include <UIKit/UIColor.h>

namespace tvdemo {

std::shared_ptr<UIColor> backgroundColor()
{
    return UIColor::colorWithRed(0.07, 0.08, 0.12, 1);
}

std::shared_ptr<UIColor> barColor()
{
    return UIColor::colorWithRed(0.13, 0.14, 0.2, 1);
}

std::shared_ptr<UIColor> accentColor()
{
    return UIColor::colorWithRed(0.47, 0.35, 0.93, 1);
}

std::shared_ptr<UIColor> textColor()
{
    return UIColor::colorWithWhite(0.96, 1);
}

std::shared_ptr<UIColor> secondaryTextColor()
{
    return UIColor::colorWithWhite(0.68, 1);
}

} // namespace tvdemo
