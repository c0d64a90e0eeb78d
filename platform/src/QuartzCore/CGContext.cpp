/*
 * Creates bitmap contexts and turns their content into images. makeBitmapContext() converts a size
 * in points to whole pixels, creates the surface and then the Cairo context on it, and scales the
 * matrix so that drawing is done in points. makeImageFromContext() copies the pixels, so later
 * drawing does not alter an image already taken. Both return null on failure.
 */
#include "QuartzCore/CGContext.h"

#include "CGContextBacking.h"
#include "CGImageBacking.h"

#include <cassert>
#include <cmath>
#include <optional>

// Cairo's limit for either side of an image surface.
constexpr double largestBitmapSide = 32767;

CGContext::CGContext(std::unique_ptr<Backing> backing)
    : backing_(std::move(backing))
{
    assert(backing_ && backing_->surface && backing_->cairo && "a context needs its surface");
}

CGContext::~CGContext() = default;

CGSize CGContext::size() const
{
    return backing_->size;
}

double CGContext::scale() const
{
    return backing_->scale;
}

bool CGContext::isOpaque() const
{
    return backing_->opaque;
}

// Products such as 0.3 × 10 land a hair above a whole number, which must not cost a pixel.
constexpr double pixelRoundingSlack = 1e-9;

// The pixels that hold length points: partly covered pixels count. None when that is not a
// side Cairo can make (the check comes before any conversion to int).
static std::optional<int> pixelsFor(double length, double scale)
{
    const double pixels = std::ceil(length * scale - pixelRoundingSlack);
    // Written as a negated range so that NaN fails too. A length of 100.5 at scale 2 gives 201
    // pixels; 0.2 at scale 1 gives 1.
    if (!(pixels >= 1 && pixels <= largestBitmapSide))
        return std::nullopt;
    return static_cast<int>(pixels);
}

std::shared_ptr<CGContext> makeBitmapContext(CGSize size, bool opaque, double scale)
{
    // The negated comparisons also reject NaN; an infinite side is caught by pixelsFor().
    if (!(std::isfinite(scale) && scale > 0) || !(size.width > 0) || !(size.height > 0))
        return nullptr;
    const auto width = pixelsFor(size.width, scale);
    const auto height = pixelsFor(size.height, scale);
    if (!width || !height)
        return nullptr;
    CairoSurface surface {
        cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, *width, *height)};
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    CairoContext cairo {cairo_create(surface.get())};
    // cairo_create() reports failure through the status and not by a null pointer.
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_scale(cairo.get(), scale, scale);
    auto backing = std::make_unique<CGContext::Backing>(
        CGContext::Backing {std::move(surface), std::move(cairo), size, scale, opaque});
    return std::make_shared<CGContext>(std::move(backing));
}

std::shared_ptr<CGImage> makeImageFromContext(const CGContext& context)
{
    const auto& backing = context.backing();
    // An error left by any earlier drawing ends here, so a partly drawn bitmap is not passed on as
    // an image.
    if (cairo_status(backing.cairo.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_surface_t* source = backing.surface.get();
    // Pending drawing must reach the surface before it is read.
    cairo_surface_flush(source);
    CairoSurface copy {cairo_image_surface_create(cairo_image_surface_get_format(source),
        cairo_image_surface_get_width(source), cairo_image_surface_get_height(source))};
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    CairoContext painter {cairo_create(copy.get())};
    // The painter has a fresh matrix without the context's scale, so pixels are copied one to one.
    cairo_set_source_surface(painter.get(), source, 0, 0);
    // Replaces the target pixels, alpha included, instead of blending over them.
    cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(painter.get());
    if (cairo_status(painter.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    // Drops the painter's hold on the copy before the image takes it over.
    painter.reset();
    return makeCGImage(std::move(copy));
}
