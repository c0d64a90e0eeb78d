#pragma once

#include "viewtree/attributes/XMLAttribute.h"

#include <optional>
#include <string>

class AVPlayerLayer;

namespace velmora {

class VelmoraVideoGrabbing;

// The texts of the seven video attributes ("videoState", "videoPos", "videoLength", "videoUrl",
// "hasMetaData", "hasNavMarkers", "proposedUrl"); none for any other attribute, and where the
// source has no such value. Both run on the caller's thread.

// From the layer's player and its current item: none without a player, and none but
// "videoState" without a current item.
std::optional<std::string> videoAttributeValue(XMLAttribute attribute, const AVPlayerLayer& playerLayer);

// From a host's own video view, its URLs as it gives them. A state outside the enumeration
// gives no "videoState": there is no word for it.
std::optional<std::string> videoAttributeValue(XMLAttribute attribute, const VelmoraVideoGrabbing& grabbing);

} // namespace velmora
