/*
 * Turns packed or textual colour values into UIColor objects.
 */
#include "overlay/StyleColor.h"

#include "viewtree/attributes/UIColor+Velmora.h"

#include <UIKit/UIColor.h>

namespace velmora {

std::shared_ptr<UIColor> colorWithRGB(std::uint32_t rgb, double alpha)
{
    // For 0x303546 the shifts 16, 8 and 0 pick 0x30, 0x35 and 0x46, so red becomes 48 / 255.
    const auto component = [rgb](int shift) {
        return static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
    };
    return UIColor::colorWithRed(component(16), component(8), component(0), alpha);
}

std::shared_ptr<UIColor> colorOfHex(std::string_view hex, double alpha)
{
    if (auto color = initWithHex(hex, alpha))
        return color;
    return UIColor::clearColor();
}

} // namespace velmora
