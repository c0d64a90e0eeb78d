#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class UIColor;

namespace velmora {

// The colour of 0xRRGGBB at alpha. Any thread.
std::shared_ptr<UIColor> colorWithRGB(std::uint32_t rgb, double alpha = 1);

// The colour of a style's "#" hex text at alpha; clear when the text gives no colour. Any thread.
std::shared_ptr<UIColor> colorOfHex(std::string_view hex, double alpha);

} // namespace velmora
