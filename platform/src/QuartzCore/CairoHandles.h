#pragma once

#include <cairo.h>

#include <memory>

// Owning handles for what Cairo allocates. Cairo hands back objects in an error state rather
// than null, so whoever makes one checks cairo_surface_status()/cairo_status() at once.

struct DestroyCairoSurface {
    void operator()(cairo_surface_t* surface) const noexcept { cairo_surface_destroy(surface); }
};
struct DestroyCairoContext {
    void operator()(cairo_t* context) const noexcept { cairo_destroy(context); }
};
struct DestroyCairoPattern {
    void operator()(cairo_pattern_t* pattern) const noexcept { cairo_pattern_destroy(pattern); }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, DestroyCairoSurface>;
using CairoContext = std::unique_ptr<cairo_t, DestroyCairoContext>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, DestroyCairoPattern>;
