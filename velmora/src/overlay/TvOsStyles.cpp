/*
 * Supplies the colours and fonts of the TV look, while plain numbers and hex texts are answered
 * inline in the header. Each getter works from constants and the class has no fields, so the
 * getters can be called in any order.
 */
#include "overlay/TvOsStyles.h"

#include "overlay/StyleColor.h"

#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>

namespace velmora {

std::shared_ptr<UIColor> TvOsStyles::suggestionOutlineColor() const
{
    return UIColor::whiteColor();
}

std::shared_ptr<UIFont> TvOsStyles::indexLabelFont() const
{
    return UIFont::systemFontOfSize(20, UIFontWeightLight);
}

std::shared_ptr<UIColor> TvOsStyles::indexLabelTextColor() const
{
    return UIColor::whiteColor();
}

std::shared_ptr<UIColor> TvOsStyles::previewBackgroundColor() const
{
    // White at 70 percent opacity, so the card lets some of what lies behind it show through.
    return UIColor::colorWithWhite(1, 0.7);
}

std::shared_ptr<UIFont> TvOsStyles::previewTitleFont() const
{
    return UIFont::systemFontOfSize(20);
}

std::shared_ptr<UIFont> TvOsStyles::previewDescriptionFont() const
{
    return UIFont::systemFontOfSize(15, UIFontWeightThin);
}

std::shared_ptr<UIColor> TvOsStyles::badgePanelColor() const
{
    return UIColor::colorWithWhite(0, 0.7);
}

std::shared_ptr<UIColor> TvOsStyles::badgeStatusColor() const
{
    return colorWithRGB(0x303546);
}

std::shared_ptr<UIColor> TvOsStyles::badgeServerTextColor() const
{
    return colorWithRGB(0x59E15B);
}

std::shared_ptr<UIColor> TvOsStyles::badgeServerBackgroundColor() const
{
    return colorWithRGB(0x444444);
}

std::shared_ptr<UIColor> TvOsStyles::notFoundBackdropColor() const
{
    return UIColor::colorWithWhite(0, 0.88);
}

std::shared_ptr<UIColor> TvOsStyles::notFoundPanelColor() const
{
    // The packed value has room for red, green and blue only, so the opacity is passed beside it.
    return colorWithRGB(0x313648, 0.9);
}

std::shared_ptr<UIColor> TvOsStyles::notFoundTextColor() const
{
    return colorWithRGB(0xBAC4CF);
}

std::shared_ptr<UIFont> TvOsStyles::notFoundFont() const
{
    return UIFont::systemFontOfSize(25, UIFontWeightMedium);
}

std::shared_ptr<UIColor> TvOsStyles::testResultBackdropColor() const
{
    // Equal to notFoundBackdropColor() but written separately, so changing one backdrop leaves the
    // other as it is.
    return UIColor::colorWithWhite(0, 0.88);
}

} // namespace velmora
