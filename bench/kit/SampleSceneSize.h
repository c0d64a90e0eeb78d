#pragma once

#include <cstddef>

class UIView;

// How many views the tree under view holds, view included.
std::size_t viewCount(const UIView& view);

// The sample scene's poster count that gives about views views: four views a poster, over the
// screen's fixed views.
std::size_t posterCountFor(std::size_t views);
