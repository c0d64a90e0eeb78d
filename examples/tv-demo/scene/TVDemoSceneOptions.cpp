/*
 * Maps a tab's text name to its enum value by scanning a constant table; matching is exact, so
 * "Home" with a capital gives nullopt.
 */
#include "scene/TVDemoSceneOptions.h"

#include <array>
#include <utility>

namespace tvdemo {

std::optional<TVDemoTab> tvDemoTabNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, TVDemoTab>, 4> tabs {{
        {"home", TVDemoTab::home},
        {"search", TVDemoTab::search},
        {"player", TVDemoTab::player},
        {"settings", TVDemoTab::settings},
    }};
    for (const auto& [tabName, tab] : tabs) {
        if (tabName == name)
            return tab;
    }
    return std::nullopt;
}

} // namespace tvdemo
