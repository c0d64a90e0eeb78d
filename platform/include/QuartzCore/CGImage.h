#pragma once

#include "ObjC/NSObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

/// An immutable bitmap: what an image is made of and what a layer shows as its contents
/// (CALayer::setContents()). Pixels are 8-bit red, green, blue and alpha; an opaque bitmap
/// has no alpha channel. Made by the platform only (from PNG data or an image context).
/// Any thread; drawing one happens in layers, on the main thread.
class CGImage final : public NSObject {
public:
    /// The Cairo image surface behind the bitmap; known to the platform's own sources only.
    struct Backing;

    /// One pixel, its colour not premultiplied by its alpha.
    struct Pixel {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t alpha = 0;

        friend bool operator==(const Pixel&, const Pixel&) = default;
    };

    explicit CGImage(std::unique_ptr<const Backing> backing);
    ~CGImage() override;

    std::size_t width() const;
    std::size_t height() const;
    /// True when the bitmap has no alpha channel.
    bool isOpaque() const;
    /// The pixel in column x and row y, counted from the top-left corner; none outside the
    /// bitmap.
    std::optional<Pixel> pixelAt(std::size_t x, std::size_t y) const;

    const Backing& backing() const { return *backing_; }

private:
    std::unique_ptr<const Backing> backing_;
};
