#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tvdemo {

// The tabs of the sample app, in the tab bar's order.
enum class TVDemoTab : std::size_t { home, search, player, settings };

// The tab named "home", "search", "player" or "settings"; none for any other name.
std::optional<TVDemoTab> tvDemoTabNamed(std::string_view name);

// What the sample app's screen starts with.
struct TVDemoSceneOptions {
    // The largest grid makeTVDemoScene() builds: four views a poster.
    static constexpr std::size_t maximumPosterCount = 100'000;

    TVDemoTab tab = TVDemoTab::home;
    // The details screen presented over Home (which it selects, whatever tab says).
    bool presentsDetails = false;
    // The cells of Home's poster grid, at most maximumPosterCount.
    std::size_t posterCount = 10;
};

} // namespace tvdemo
