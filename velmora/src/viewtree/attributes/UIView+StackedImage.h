#pragma once

#include <optional>
#include <string>

class UIView;

namespace velmora {

// The fingerprint of what a stacked image view shows: the MD5 digest, in lower-case hexadecimal,
// of the PNG data of its "_UIStackedImageContainerLayer" (the first in pre-order from the view's
// layer) drawn at the screen's scale. None without such a layer, or when it cannot be drawn
// (an empty size) or encoded. Any thread: drawn on the main thread.
std::optional<std::string> stackedImageHash(UIView& view);

} // namespace velmora
