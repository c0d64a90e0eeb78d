/*
 * Compares badge contents by value, turning colours into text so that separate but equal colour
 * objects match.
 */
#include "overlay/BadgeDecorator.h"

#include "viewtree/attributes/UIColor+Velmora.h"

#include <UIKit/UIColor.h>

namespace velmora {

// A missing colour reads as clear.
static std::string colorText(const std::shared_ptr<UIColor>& color)
{
    return rgbaText(color ? *color : *UIColor::clearColor());
}

bool operator==(const BadgeDecorator& a, const BadgeDecorator& b)
{
    // Icons compare by pointer: two separately created images differ even with the same pixels.
    return a.message == b.message && a.blinking == b.blinking && a.icon == b.icon
        && colorText(a.tintColor) == colorText(b.tintColor);
}

} // namespace velmora
