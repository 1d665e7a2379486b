/*
 * Measures and draws styled text with Pango on a cairo context. Each call builds a layout through
 * MakeLayout, uses it and releases it, so nothing is kept between calls. DrawText shrinks a layout
 * to the width of its box, aligns it, and lets PaintLayout paint glow, outline and fill from the
 * same glyph path. DrawVerticalText splits UTF-8 text into characters and sends each through
 * DrawText in a cell of its own.
 */
#include "tools/datagen/images/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <vector>

#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

// Returns a new layout that the caller must release with g_object_unref. The text must be UTF-8,
// and it ends at the first zero byte because the length is passed as -1.
PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, const TextStyle& style, double size) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, glyph shapes and advances are not snapped to pixels, so a layout measured
    // at one size still fits after DrawText scales it.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // Pango does not notice changes made to the context behind a layout, so it has to be told
    // before it measures anything.
    pango_layout_context_changed(layout);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.family);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (style.letterSpacing != 0) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(
            attributes,
            pango_attr_letter_spacing_new(static_cast<int>(style.letterSpacing * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Uses the logical rectangle, whose height comes from the font's line and not from the ink, so "a"
// and "g" measure equally tall. Outline and glow are not included.
TextSize LayoutSize(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

// Paints the layout at the current point: glow, outline, then the fill.
void PaintLayout(cairo_t* cr, PangoLayout* layout, const TextStyle& style, double top,
                 double height) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    pango_cairo_layout_path(cr, layout);
    // Stroking and filling consume the current path, so the glyph outlines are copied once and
    // appended again for each pass. The copy must be destroyed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    if (style.glow.a > 0 && style.glowWidth > 0) {
        constexpr int kSteps = 5;
        // Runs from the widest stroke to the narrowest, so the layers pile up towards the letters.
        // A glowWidth of 10 reaches 10, 8, 6, 4 and 2 units out; with full glow alpha, five layers
        // of 0.22 build to about 0.71.
        for (int i = kSteps; i >= 1; --i) {
            SetColour(cr, style.glow.WithAlpha(style.glow.a * 0.22));
            cairo_set_line_width(cr, style.glowWidth * i / kSteps * 2);
            cairo_new_path(cr);
            cairo_append_path(cr, path);
            cairo_stroke(cr);
        }
    }
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        SetColour(cr, style.outline);
        // Doubled because a stroke is centred on its path: only the outer half shows once the fill
        // covers the rest.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    // A transparent fillBottom selects a flat fill instead of a vertical gradient.
    if (style.fillBottom.a > 0) {
        FillWith(cr, LinearPattern(0, top, 0, top + height,
                                   {{0.15, style.fill}, {0.9, style.fillBottom}}));
    } else {
        SetColour(cr, style.fill);
        cairo_fill(cr);
    }
    cairo_path_destroy(path);
    cairo_restore(cr);
}

// free may be negative when the text is larger than its box. Centring then lets it stick out
// equally on both sides: -6 gives -3.
double AlignOffset(double free, Align align) {
    switch (align) {
        case Align::Start:
            return 0;
        case Align::End:
            return free;
        case Align::Centre:
        default:
            return free / 2;
    }
}

std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of a UTF-8 sequence: 0xE3 means three bytes. Valid UTF-8
        // is expected, and a combining mark becomes an entry of its own.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace

TextSize MeasureText(cairo_t* cr, const std::string& text, const TextStyle& style) {
    PangoLayout* layout = MakeLayout(cr, text, style, style.size);
    const TextSize size = LayoutSize(layout);
    g_object_unref(layout);
    return size;
}

void DrawText(cairo_t* cr, const std::string& text, const TextBox& box, const TextStyle& style,
              Align horizontal, Align vertical) {
    PangoLayout* layout = MakeLayout(cr, text, style, style.size);
    TextSize size = LayoutSize(layout);
    // Reserves space for outline and glow on both sides, so box.w must be larger than that margin.
    // With a box of 200, an outline of 2 and a glow of 4 the room is 188, and text 376 wide is
    // drawn at half size. Only width triggers shrinking; height never does.
    const double room = box.w - 2 * (style.outlineWidth + style.glowWidth);
    double scale = 1;
    if (size.width > room && size.width > 0) {
        scale = room / size.width;
    }
    cairo_save(cr);
    const double drawnWidth = size.width * scale;
    const double drawnHeight = size.height * scale;
    const double x = box.x + AlignOffset(box.w - drawnWidth, horizontal);
    const double y = box.y + AlignOffset(box.h - drawnHeight, vertical);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    PaintLayout(cr, layout, style, 0, size.height);
    cairo_restore(cr);
    g_object_unref(layout);
}

void DrawVerticalText(cairo_t* cr, const std::string& text, const TextBox& box,
                      const TextStyle& style) {
    const std::vector<std::string> characters = SplitCharacters(text);
    if (characters.empty()) {
        return;
    }
    // Characters sit 1.05 sizes apart unless the box is too short. At size 20 and height 100,
    // three characters use steps of 21, while ten use steps of 10 and a font size of about 9.5.
    // Outline and glow widths stay as they are in the style.
    const double step = std::min(style.size * 1.05, box.h / characters.size());
    TextStyle cell = style;
    cell.size = std::min(style.size, step / 1.05);
    double y = box.y + (box.h - step * characters.size()) / 2;
    for (const std::string& character : characters) {
        DrawText(cr, character, TextBox{box.x, y, box.w, step}, cell);
        y += step;
    }
}

}  // namespace imagegen
