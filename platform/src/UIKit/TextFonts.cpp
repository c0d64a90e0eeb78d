#include "TextFonts.h"

#include "PangoCallScope.h"

#include "Foundation/NSThread.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

// A fontconfig configuration that knows only the platform's two faces: no machine's own
// configuration, fonts or caches take part. None when a face is missing.
static FcConfig* platformFontConfig()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const std::string path = std::string(VELMORA_FONT_DIR) + "/" + file;
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
            FcConfigDestroy(config);
            return nullptr;
        }
    }
    return config;
}

static PangoContext* makePlatformTextContext()
{
    const PangoCallScope scope;
    PangoFontMap* fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    // Without the faces the machine's configuration stands in: text then still shows, though
    // not measured as it is elsewhere.
    if (FcConfig* config = platformFontConfig()) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
        FcConfigDestroy(config); // the font map holds its own reference
    }
    PangoContext* context = pango_font_map_create_context(fontMap);
    g_object_unref(fontMap); // the context holds it
    // Neither the locale nor the target surface may change how a text is set.
    pango_context_set_language(context, pango_language_from_string("en-us"));
    pango_context_set_base_dir(context, PANGO_DIRECTION_LTR);
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

PangoContext* platformTextContext()
{
    assertMainThread();
    // Kept to the end of the process: texts laid out in it may live as long.
    static PangoContext* const context = makePlatformTextContext();
    return context;
}

// Far above any size a screen shows, and within Pango's integer units.
constexpr double largestPointSize = 100'000;

PangoFontDescription* newPlatformFont(double pointSize, bool bold)
{
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, platformFontFamily);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(
        font, std::max(1.0, std::floor(std::min(pointSize, largestPointSize) * PANGO_SCALE)));
    return font;
}

int platformLineHeight(double pointSize, bool bold)
{
    assertMainThread();
    static std::map<std::pair<double, bool>, int> heights;
    const auto [entry, added] = heights.try_emplace({pointSize, bold}, 0);
    if (added) {
        const PangoCallScope scope;
        PangoFontDescription* font = newPlatformFont(pointSize, bold);
        PangoFontMetrics* metrics = pango_context_get_metrics(platformTextContext(), font, nullptr);
        entry->second = pango_font_metrics_get_height(metrics);
        pango_font_metrics_unref(metrics);
        pango_font_description_free(font);
    }
    return entry->second;
}
