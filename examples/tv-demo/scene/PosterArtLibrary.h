#pragma once

#include <QuartzCore/CGSize.h>

#include <array>
#include <cstddef>
#include <memory>

class UIImage;

namespace tvdemo {

// The art of the posters at one size: a sky, a sun and hills in the colours of one of a few
// palettes. Each palette's art is drawn once, on first use, and shared by every poster of
// that palette, so that a screen of thousands of posters holds a handful of bitmaps.
// Main thread only.
class PosterArtLibrary {
public:
    static constexpr std::size_t paletteCount = 6;

    explicit PosterArtLibrary(CGSize size);

    // The art of poster number index (the art of its palette); none when drawing failed.
    const std::shared_ptr<UIImage>& artForPoster(std::size_t index);

private:
    CGSize size_;
    std::array<std::shared_ptr<UIImage>, paletteCount> art_;
};

} // namespace tvdemo
