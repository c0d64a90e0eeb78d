#pragma once

#include "PangoCallScope.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <memory>

// Owning handles for what Pango allocates, and for the fontconfig configuration and Cairo
// font options it is given. Each is made where the handle is, so none is freed by hand.

// Frees a handle with release, the library's own function for it.
template <auto release> struct ReleasedBy {
    template <typename Handle> void operator()(Handle* handle) const noexcept { release(handle); }
};

struct ReleasePangoObject {
    void operator()(gpointer object) const noexcept
    {
        const PangoCallScope scope;
        g_object_unref(object);
    }
};

// A GObject of Pango's (a font map, a context, a layout), unreferenced when dropped.
template <typename Object> using PangoObject = std::unique_ptr<Object, ReleasePangoObject>;
using PangoFontDescriptionHandle
    = std::unique_ptr<PangoFontDescription, ReleasedBy<pango_font_description_free>>;
using PangoAttrListHandle = std::unique_ptr<PangoAttrList, ReleasedBy<pango_attr_list_unref>>;
using PangoFontMetricsHandle = std::unique_ptr<PangoFontMetrics, ReleasedBy<pango_font_metrics_unref>>;
using PangoLayoutIterHandle = std::unique_ptr<PangoLayoutIter, ReleasedBy<pango_layout_iter_free>>;
using FcConfigHandle = std::unique_ptr<FcConfig, ReleasedBy<FcConfigDestroy>>;
using CairoFontOptions = std::unique_ptr<cairo_font_options_t, ReleasedBy<cairo_font_options_destroy>>;
