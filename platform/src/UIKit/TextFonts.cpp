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

static bool addFontFile(FcConfig& config, const std::string& path)
{
    return FcConfigAppFontAddFile(&config, reinterpret_cast<const FcChar8*>(path.c_str()));
}

// A fontconfig configuration that knows only the platform's faces: no machine's own
// configuration, fonts or caches take part. None when a DejaVu face is missing.
static FcConfigHandle platformFontConfig()
{
    FcConfigHandle config(FcConfigCreate());
    if (!config)
        return nullptr;
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        if (!addFontFile(*config, std::string(VELMORA_FONT_DIR) + "/" + file))
            return nullptr;
    }
    // DejaVu has no CJK glyphs. Pango takes a glyph the requested family lacks from the next
    // face that has it, so this face serves those glyphs only; without it they show as boxes.
    addFontFile(*config, VELMORA_CJK_FONT_FILE);
    return config;
}

static PangoObject<PangoContext> makePlatformTextContext()
{
    const PangoCallScope scope;
    const PangoObject<PangoFontMap> fontMap(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    // Without the faces the machine's configuration stands in: text then still shows, though
    // not measured as it is elsewhere. The font map holds its own reference.
    if (const FcConfigHandle config = platformFontConfig())
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), config.get());
    // The context holds its own reference to the font map.
    PangoObject<PangoContext> context(pango_font_map_create_context(fontMap.get()));
    // Neither the locale nor the target surface may change how a text is set.
    pango_context_set_language(context.get(), pango_language_from_string("en-us"));
    pango_context_set_base_dir(context.get(), PANGO_DIRECTION_LTR);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    const CairoFontOptions options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_subpixel_order(options.get(), CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    return context;
}

PangoContext* platformTextContext()
{
    assertMainThread();
    // Kept to the end of the process (never released): texts laid out in it may live as long.
    static PangoContext* const context = makePlatformTextContext().release();
    return context;
}

// Far above any size a screen shows, and within Pango's integer units.
constexpr double largestPointSize = 100'000;

PangoFontDescriptionHandle platformFont(double pointSize, bool bold)
{
    PangoFontDescriptionHandle font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), platformFontFamily);
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(
        font.get(), std::max(1.0, std::floor(std::min(pointSize, largestPointSize) * PANGO_SCALE)));
    return font;
}

int platformLineHeight(double pointSize, bool bold)
{
    assertMainThread();
    static std::map<std::pair<double, bool>, int> heights;
    const auto [entry, added] = heights.try_emplace({pointSize, bold}, 0);
    if (added) {
        const PangoCallScope scope;
        const PangoFontMetricsHandle metrics(
            pango_context_get_metrics(platformTextContext(), platformFont(pointSize, bold).get(), nullptr));
        entry->second = pango_font_metrics_get_height(metrics.get());
    }
    return entry->second;
}
