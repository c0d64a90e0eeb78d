#pragma once

#include <memory>
#include <string_view>
#include <vector>

class NSBundle;
class NSObject;

namespace velmora {

inline constexpr std::string_view badgeNibName = "VEBadge";
inline constexpr std::string_view elementNotFoundNibName = "ElementNotFoundView";
inline constexpr std::string_view previewMessageNibName = "PreviewMessage";

// The nibs' builders: each makes its view tree, taking images from bundle (none leaves them
// out), connects every outlet and then sends awakeFromNib. Main thread only.
std::vector<std::shared_ptr<NSObject>> buildBadgeNib(const std::shared_ptr<NSBundle>& bundle);
std::vector<std::shared_ptr<NSObject>> buildElementNotFoundNib(const std::shared_ptr<NSBundle>& bundle);
std::vector<std::shared_ptr<NSObject>> buildPreviewMessageNib();

// Registers the three nibs on bundle, replacing any of the same names. Any thread.
void registerOverlayNibs(const std::shared_ptr<NSBundle>& bundle);

// The framework bundle, with the overlay's nibs registered on it the first time it is asked
// for; none when the bundle's folder is missing. Any thread.
std::shared_ptr<NSBundle> overlayBundle();

} // namespace velmora
