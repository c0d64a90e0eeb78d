#include "overlay/StyleColor.h"

#include <UIKit/UIColor.h>

#include <array>
#include <utility>

namespace velmora {

std::shared_ptr<UIColor> colorWithRGB(std::uint32_t rgb, double alpha)
{
    const auto component = [rgb](int shift) {
        return static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
    };
    return UIColor::colorWithRed(component(16), component(8), component(0), alpha);
}

std::shared_ptr<UIColor> colorOfHex(std::string_view hex, double alpha)
{
    // FIXME: the hex texts the overlay's style uses, until the general colour parser is shared;
    // any other text is clear, as an unparsable one would be.
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 2> known {{
        {"#7777EE", 0x7777EE},
        {"#f06460", 0xF06460},
    }};
    for (const auto& [text, rgb] : known) {
        if (text == hex)
            return colorWithRGB(rgb, alpha);
    }
    return UIColor::clearColor();
}

} // namespace velmora
