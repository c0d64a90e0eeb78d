#pragma once

namespace velmora {

// The overlay's look: colours, fonts and sizes of its elements.
// FIXME: no style value exists yet; nothing draws the overlay, so nothing reads one.
class StylesProtocol {
public:
    virtual ~StylesProtocol() = default;
};

} // namespace velmora
