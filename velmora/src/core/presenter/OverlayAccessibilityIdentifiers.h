/*
 * Names the overlay's views and tells them apart from the app's. Each name is a compile-time
 * constant, and one array gathers them all for a membership test, so code that gets an identifier
 * from a view needs no knowledge of which overlay part it belongs to. Nothing here is mutable, so
 * the test may run on any thread and in constant expressions.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

// The accessibility identifiers that mark the overlay's own views. The view hooks leave every
// view carrying one of them alone.
namespace OverlayIdentifier {
inline constexpr std::string_view badge = "velmora_badge";
inline constexpr std::string_view badgeLogoStatusHolder = "velmora_badgeLogoStatusHolder";
inline constexpr std::string_view badgeLogo = "velmora_badgeLogo";
inline constexpr std::string_view badgeStatus = "velmora_badgeStatus";
inline constexpr std::string_view serverHolder = "velmora_serverHolder";
inline constexpr std::string_view server = "velmora_server";
inline constexpr std::string_view serverLabel = "velmora_serverLabel";
inline constexpr std::string_view preview = "velmora_preview";
inline constexpr std::string_view previewIcon = "velmora_previewIcon";
inline constexpr std::string_view title = "velmora_title";
inline constexpr std::string_view description = "velmora_description";
inline constexpr std::string_view elementNotFound = "velmora_elementNotFound";
// The capital N is part of the value: matching is exact, so "velmora_notFoundShaped" would not be
// recognised.
inline constexpr std::string_view notFoundShaped = "velmora_NotFoundShaped";
inline constexpr std::string_view notFoundTitle = "velmora_notFoundTitle";
inline constexpr std::string_view notFoundIcon = "velmora_notFoundIcon";
inline constexpr std::string_view mickyPointer = "velmora_mickyPointer";
inline constexpr std::string_view testResult = "velmora_testResult";
inline constexpr std::string_view evaluationStatus = "velmora_evaluationStatus";
inline constexpr std::string_view selection = "velmora_overlay_selection";
inline constexpr std::string_view suggested = "velmora_overlay_suggested";
inline constexpr std::string_view suggestedIndex = "velmora_overlay_suggestedIdx";
} // namespace OverlayIdentifier

// A new name must be added here as well as above, and the size raised with it. Too small a size
// does not compile, but too large a one fills the rest with empty views, and an empty identifier
// would then count as the overlay's.
inline constexpr std::array<std::string_view, 21> overlayAccessibilityIdentifiers {
    OverlayIdentifier::badge,
    OverlayIdentifier::badgeLogoStatusHolder,
    OverlayIdentifier::badgeLogo,
    OverlayIdentifier::badgeStatus,
    OverlayIdentifier::serverHolder,
    OverlayIdentifier::server,
    OverlayIdentifier::serverLabel,
    OverlayIdentifier::preview,
    OverlayIdentifier::previewIcon,
    OverlayIdentifier::title,
    OverlayIdentifier::description,
    OverlayIdentifier::elementNotFound,
    OverlayIdentifier::notFoundShaped,
    OverlayIdentifier::notFoundTitle,
    OverlayIdentifier::notFoundIcon,
    OverlayIdentifier::mickyPointer,
    OverlayIdentifier::testResult,
    OverlayIdentifier::evaluationStatus,
    OverlayIdentifier::selection,
    OverlayIdentifier::suggested,
    OverlayIdentifier::suggestedIndex,
};

// Whether identifier marks one of the overlay's own views; exact and case-sensitive.
constexpr bool isOverlayAccessibilityIdentifier(std::string_view identifier)
{
    // Whole strings are compared, not prefixes: "velmora_badge" matches, while "velmora_badge2"
    // and an empty identifier do not.
    return std::find(
               overlayAccessibilityIdentifiers.begin(), overlayAccessibilityIdentifiers.end(), identifier)
        != overlayAccessibilityIdentifiers.end();
}

} // namespace velmora
