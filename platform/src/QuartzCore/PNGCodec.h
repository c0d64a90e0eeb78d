#pragma once

#include "CairoHandles.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// PNG reading and writing for image surfaces, through Cairo's PNG functions. Writing is
// deterministic: equal pixels give equal bytes (no time or other varying chunk is written),
// and any changed pixel changes the bytes (PNG is lossless).

// The PNG form of an image surface; none when Cairo cannot write it.
std::optional<std::vector<std::uint8_t>> encodePNG(cairo_surface_t* surface);

// The image in PNG bytes; null when they are not a PNG image Cairo can read.
CairoSurface decodePNG(std::span<const std::uint8_t> bytes);

// The image in a PNG file; null when the file is missing, unreadable or not a PNG image.
CairoSurface readPNGFile(const std::string& path);
