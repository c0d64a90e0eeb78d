/*
 * Switches between two ways of showing a bitmap: a filling one becomes the layer's contents, a
 * centred one is kept aside for drawInContext() to paint. Setting one clears the other, so they do
 * not show together.
 */
#include "UIImageViewLayer.h"

#include "QuartzCore/CGContextBacking.h"
#include "QuartzCore/CGImageBacking.h"

#include "Foundation/NSThread.h"

#include <mutex>

void UIImageViewLayer::showImage(std::shared_ptr<CGImage> bitmap, CGSize size, bool centred)
{
    assertMainThread();
    if (centred) {
        setContents(nullptr);
        centredImage_ = std::move(bitmap);
        centredSize_ = size;
    } else {
        centredImage_.reset();
        setContents(std::move(bitmap));
    }
}

void UIImageViewLayer::drawInContext(CGContext& context) const
{
    // Zero pixels would mean a division by zero below, and a zero size a matrix that Cairo cannot
    // invert.
    if (!centredImage_ || centredImage_->width() == 0 || centredImage_->height() == 0
        || centredSize_.width <= 0 || centredSize_.height <= 0)
        return;
    cairo_t* cairo = context.backing().cairo.get();
    const CGRect area = bounds();
    // An image larger than the bounds is cropped evenly: 100 wide in bounds 60 wide starts at -20.
    const double x = area.origin.x + (area.size.width - centredSize_.width) / 2;
    const double y = area.origin.y + (area.size.height - centredSize_.height) / 2;
    const auto& backing = centredImage_->backing();
    // Held until the restore drops the source: until then Cairo may read the surface.
    std::scoped_lock lock(backing.cairoMutex);
    cairo_save(cairo);
    // The clip is set in the layer's coordinates, so it has to come before the translation and
    // scaling.
    cairo_rectangle(cairo, area.origin.x, area.origin.y, area.size.width, area.size.height);
    cairo_clip(cairo);
    cairo_translate(cairo, x, y);
    cairo_scale(cairo, centredSize_.width / static_cast<double>(centredImage_->width()),
        centredSize_.height / static_cast<double>(centredImage_->height()));
    cairo_set_source_surface(cairo, backing.surface.get(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}
