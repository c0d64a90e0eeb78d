#pragma once

#include "core/RawValue.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace velmora {

// The closed vocabulary of the view-tree XML: each case's text is the attribute's name in the
// XML, in the element replies and in XPath queries. The case order is significant: other parts
// use the case numbers as bit positions, and the attribute lists keep it.
enum class XMLAttribute {
    accessibilityId,
    alpha,
    backgroundColor,
    barTintColor,
    borderStyle,
    contentMode,
    fontName,
    fontFamily,
    fontSize,
    left,
    top,
    width,
    height,
    leftAbsolute,
    topAbsolute,
    isFocused,
    isOpaque,
    isEnabled,
    segmentsCount,
    placeholder,
    controlState,
    tagInt,
    text,
    textAlignment,
    color,
    tintColor,
    selectedImageTintColor,
    imageHash,
    identifier,
    name,
    flag,
    isSuggested,
    reuseId,
    idx,
    keyboard,
    xpath,
    videoState,
    videoPosition,
    videoDuration,
    videoURL,
    hasMetaData,
    hasNavMarkers,
    proposalURL,
    sceneTitle,
    isPresentingView,
};

template <> struct RawValues<XMLAttribute> {
    // In case order.
    static constexpr std::array<std::pair<XMLAttribute, std::string_view>, 45> table {{
        {XMLAttribute::accessibilityId, "accessibilityIdentifier"},
        {XMLAttribute::alpha, "alpha"},
        {XMLAttribute::backgroundColor, "backgroundColor"},
        {XMLAttribute::barTintColor, "barTintColor"},
        {XMLAttribute::borderStyle, "borderStyle"},
        {XMLAttribute::contentMode, "contentMode"},
        {XMLAttribute::fontName, "fontName"},
        {XMLAttribute::fontFamily, "fontFamily"},
        {XMLAttribute::fontSize, "fontSize"},
        {XMLAttribute::left, "left"},
        {XMLAttribute::top, "top"},
        {XMLAttribute::width, "width"},
        {XMLAttribute::height, "height"},
        {XMLAttribute::leftAbsolute, "leftAbsolute"},
        {XMLAttribute::topAbsolute, "topAbsolute"},
        {XMLAttribute::isFocused, "isFocused"},
        {XMLAttribute::isOpaque, "isOpaque"},
        {XMLAttribute::isEnabled, "isEnabled"},
        {XMLAttribute::segmentsCount, "numberOfSegments"},
        {XMLAttribute::placeholder, "placeholder"},
        {XMLAttribute::controlState, "state"},
        {XMLAttribute::tagInt, "tagInt"},
        {XMLAttribute::text, "text"},
        {XMLAttribute::textAlignment, "textAlignment"},
        {XMLAttribute::color, "color"},
        {XMLAttribute::tintColor, "tintColor"},
        {XMLAttribute::selectedImageTintColor, "selectedImageTintColor"},
        {XMLAttribute::imageHash, "imageHash"},
        {XMLAttribute::identifier, "_id"},
        {XMLAttribute::name, "name"},
        {XMLAttribute::flag, "flag"},
        {XMLAttribute::isSuggested, "isSuggested"},
        {XMLAttribute::reuseId, "reuseId"},
        {XMLAttribute::idx, "index"},
        {XMLAttribute::keyboard, "keyboard"},
        {XMLAttribute::xpath, "XPath"},
        {XMLAttribute::videoState, "videoState"},
        {XMLAttribute::videoPosition, "videoPos"},
        {XMLAttribute::videoDuration, "videoLength"},
        {XMLAttribute::videoURL, "videoUrl"},
        {XMLAttribute::hasMetaData, "hasMetaData"},
        {XMLAttribute::hasNavMarkers, "hasNavMarkers"},
        {XMLAttribute::proposalURL, "proposedUrl"},
        {XMLAttribute::sceneTitle, "title"},
        {XMLAttribute::isPresentingView, "isPresentingView"},
    }};
};

// The table stands in case order, so an attribute's text is found by its number: the builder asks
// for it several times for every view.
inline constexpr bool xmlAttributeTableInCaseOrder = [] {
    for (std::size_t index = 0; index < RawValues<XMLAttribute>::table.size(); ++index)
        if (static_cast<std::size_t>(RawValues<XMLAttribute>::table[index].first) != index)
            return false;
    return true;
}();
static_assert(xmlAttributeTableInCaseOrder);

constexpr std::string_view rawValue(XMLAttribute attribute)
{
    const auto index = static_cast<std::size_t>(attribute);
    return index < RawValues<XMLAttribute>::table.size() ? RawValues<XMLAttribute>::table[index].second
                                                         : std::string_view();
}

// Every case, in case order.
inline constexpr std::array<XMLAttribute, RawValues<XMLAttribute>::table.size()> allXMLAttributes = [] {
    std::array<XMLAttribute, RawValues<XMLAttribute>::table.size()> cases {};
    for (std::size_t index = 0; index < cases.size(); ++index)
        cases[index] = RawValues<XMLAttribute>::table[index].first;
    return cases;
}();

} // namespace velmora
