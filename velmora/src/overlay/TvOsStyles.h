#pragma once

#include "overlay/StylesProtocol.h"

namespace velmora {

// The overlay's look on a TV.
class TvOsStyles final : public StylesProtocol { };

} // namespace velmora
