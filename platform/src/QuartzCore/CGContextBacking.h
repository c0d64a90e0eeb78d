#pragma once

#include "CairoHandles.h"

#include "QuartzCore/CGContext.h"
#include "QuartzCore/CGSize.h"

#include <memory>

class CGImage;

// An image surface and the Cairo context that draws into it, its matrix scaled so that user
// space is in points. A Cairo error is sticky: once cairo_status() of the context is not
// CAIRO_STATUS_SUCCESS, nothing more is drawn and the context gives no image.
struct CGContext::Backing {
    CairoSurface surface;
    CairoContext cairo;
    CGSize size;
    double scale = 1;
    bool opaque = false;
};

// A bitmap context of size points at scale pixels per point; null when the size or the
// scale is not positive and finite, or the bitmap would be too large for Cairo.
std::shared_ptr<CGContext> makeBitmapContext(CGSize size, bool opaque, double scale);

// A copy of what context holds now; null once drawing into it has failed.
std::shared_ptr<CGImage> makeImageFromContext(const CGContext& context);
