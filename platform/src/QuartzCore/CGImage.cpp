/*
 * Wraps a Cairo image surface as a bitmap whose pixels can be read. makeCGImage() takes over the
 * surface, rejects broken or non-image ones and converts unusual formats, so the readers meet only
 * ARGB32 and RGB24. Width, height and opacity are asked of the surface each time and not stored
 * separately.
 */
#include "QuartzCore/CGImage.h"

#include "CGImageBacking.h"

#include <cassert>
#include <cstring>

CGImage::CGImage(std::unique_ptr<const Backing> backing)
    : backing_(std::move(backing))
{
    assert(backing_ && backing_->surface && "a bitmap needs a surface");
}

CGImage::~CGImage() = default;

std::size_t CGImage::width() const
{
    return static_cast<std::size_t>(cairo_image_surface_get_width(backing_->surface.get()));
}

std::size_t CGImage::height() const
{
    return static_cast<std::size_t>(cairo_image_surface_get_height(backing_->surface.get()));
}

bool CGImage::isOpaque() const
{
    return cairo_image_surface_get_format(backing_->surface.get()) == CAIRO_FORMAT_RGB24;
}

std::optional<CGImage::Pixel> CGImage::pixelAt(std::size_t x, std::size_t y) const
{
    if (x >= width() || y >= height())
        return std::nullopt;
    cairo_surface_t* surface = backing_->surface.get();
    // Rows are stride bytes apart, which may be more than four bytes per pixel.
    const unsigned char* row = cairo_image_surface_get_data(surface)
        + y * static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
    std::uint32_t word;
    // Copying the bytes avoids reading them through a pointer of another type.
    std::memcpy(&word, row + x * sizeof word, sizeof word);
    // Both formats keep a pixel in one native-endian word, alpha (or padding) in the top byte.
    const auto byte = [&](int shift) {
        return static_cast<std::uint8_t>((word >> shift) & 0xFF);
    };
    // The top byte of RGB24 is undefined, so alpha is given as 255.
    if (isOpaque())
        return Pixel {byte(16), byte(8), byte(0), 255};
    const std::uint8_t alpha = byte(24);
    // Without this the division below would be by zero.
    if (alpha == 0)
        return Pixel {};
    const auto unpremultiplied = [&](int shift) {
        // Colours are stored multiplied by alpha; this divides it out, and adding alpha / 2 rounds
        // to nearest. The word 0x80402010 has alpha 128 and red 64: (64 × 255 + 64) / 128 = 128.
        // Green 32 gives 64 and blue 16 gives 32.
        return static_cast<std::uint8_t>((byte(shift) * 255 + alpha / 2) / alpha);
    };
    return Pixel {unpremultiplied(16), unpremultiplied(8), unpremultiplied(0), alpha};
}

std::shared_ptr<CGImage> makeCGImage(CairoSurface surface)
{
    if (!surface || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    if (cairo_surface_get_type(surface.get()) != CAIRO_SURFACE_TYPE_IMAGE)
        return nullptr;
    const cairo_format_t format = cairo_image_surface_get_format(surface.get());
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        // Other formats are painted into ARGB32, so that readers know only two layouts.
        CairoSurface copy {cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
            cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()))};
        if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS)
            return nullptr;
        CairoContext painter {cairo_create(copy.get())};
        cairo_set_source_surface(painter.get(), surface.get(), 0, 0);
        // Copies alpha as it is instead of blending.
        cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(painter.get());
        if (cairo_status(painter.get()) != CAIRO_STATUS_SUCCESS)
            return nullptr;
        surface = std::move(copy);
    }
    // pixelAt() reads the memory directly, so pending drawing has to be written out first.
    cairo_surface_flush(surface.get());
    auto backing = std::make_unique<CGImage::Backing>();
    backing->surface = std::move(surface);
    return std::make_shared<CGImage>(std::move(backing));
}
