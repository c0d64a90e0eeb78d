#pragma once

#include "viewtree/attributes/XMLAttribute.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace velmora {

namespace detail {
// The attributes that come from elsewhere than a view's own reading: the suggestion build, the
// builder's XPath and the controller information.
constexpr bool isReadFromView(XMLAttribute attribute)
{
    return attribute != XMLAttribute::isSuggested && attribute != XMLAttribute::xpath
        && attribute != XMLAttribute::sceneTitle && attribute != XMLAttribute::isPresentingView;
}
} // namespace detail

// What the full and element builds read of each view: every case a view supplies, in case order.
inline constexpr auto viewAttributes = [] {
    constexpr std::size_t count = static_cast<std::size_t>(
        std::count_if(allXMLAttributes.begin(), allXMLAttributes.end(), detail::isReadFromView));
    std::array<XMLAttribute, count> attributes {};
    std::copy_if(
        allXMLAttributes.begin(), allXMLAttributes.end(), attributes.begin(), detail::isReadFromView);
    return attributes;
}();

// What the basic build reads. "name" stands twice; the element still gets one "name".
inline constexpr std::array<XMLAttribute, 6> basicAttributes {
    XMLAttribute::identifier,
    XMLAttribute::name,
    XMLAttribute::flag,
    XMLAttribute::text,
    XMLAttribute::name,
    XMLAttribute::videoURL,
};

// What the geometry build reads.
inline constexpr std::array<XMLAttribute, 7> geometryAttributes {
    XMLAttribute::identifier,
    XMLAttribute::left,
    XMLAttribute::leftAbsolute,
    XMLAttribute::top,
    XMLAttribute::topAbsolute,
    XMLAttribute::width,
    XMLAttribute::height,
};

} // namespace velmora
