#pragma once

#include "CairoHandles.h"

#include "QuartzCore/CGImage.h"

#include <memory>
#include <mutex>

// An image surface of format ARGB32 or RGB24, flushed once when the bitmap is made and never
// drawn into again, so its pixels and size may be read from any thread at any time.
struct CGImage::Backing {
    CairoSurface surface;
    // Taken around every Cairo call that reads surface as a whole (drawing it, writing it as
    // PNG): Cairo may note what it learns of a surface (whether it is opaque) in the surface.
    mutable std::mutex cairoMutex;
};

// A bitmap holding surface's pixels: surface itself when it is an ARGB32 or RGB24 image
// surface, else a copy in ARGB32. None when surface is null or in an error state.
std::shared_ptr<CGImage> makeCGImage(CairoSurface surface);
