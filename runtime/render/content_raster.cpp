#include "runtime/render/content_raster.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/graphics.h"
#include "runtime/render/filters.h"
#include "runtime/render/int_rect.h"
#include "runtime/render/picture_cache.h"
#include "runtime/sprite_batch.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace rt {

namespace {

constexpr double kTextGutter = 2;

void setColour(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
struct FontDeleter {
    void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};

/// The one Pango context every text is laid out in, unscaled with unhinted metrics: making a context for
/// each text costs more than laying most texts out. Texts are drawn on one thread only.
PangoContext* textContext() {
    static PangoContext* const context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        return c;
    }();
    return context;
}

PangoAlignment alignmentOf(TextAlign align) {
    switch (align) {
        case TextAlign::Centre: return PANGO_ALIGN_CENTER;
        case TextAlign::Right: return PANGO_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return PANGO_ALIGN_LEFT;
}

/// What a layout is set up with before it is given a text.
struct LayoutKey {
    std::string font;
    bool bold;
    double size, width;
    TextAlign align;
    auto operator<=>(const LayoutKey&) const = default;
};

struct AttrListDeleter {
    void operator()(PangoAttrList* a) const { pango_attr_list_unref(a); }
};

/// A layout set up for one format, to be given its text, and the format's font as attributes, to itemize
/// a text alone with.
struct TextSetting {
    std::unique_ptr<PangoLayout, LayoutDeleter> layout;
    std::unique_ptr<PangoAttrList, AttrListDeleter> font;
};

/// The setting for texts of format `f`. Settings are kept per format: setting one up costs about as much as
/// laying a short text out, and the clock and the ad countdown are drawn every second.
const TextSetting& settingFor(const TextFormat& f) {
    static auto& settings = *new std::map<LayoutKey, TextSetting>;  // as the context
    constexpr size_t kMaxSettings = 64;  // formats made on the fly cannot pile up
    LayoutKey key{f.font, f.bold, std::max(1.0, f.size), std::max(1.0, f.width - 2 * kTextGutter), f.align};
    if (auto it = settings.find(key); it != settings.end()) return it->second;
    if (settings.size() >= kMaxSettings) settings.clear();
    std::unique_ptr<PangoLayout, LayoutDeleter> layout(pango_layout_new(textContext()));
    std::unique_ptr<PangoFontDescription, FontDeleter> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), key.font.c_str());
    pango_font_description_set_weight(font.get(), key.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), key.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_width(layout.get(), static_cast<int>(key.width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout.get(), alignmentOf(key.align));
    std::unique_ptr<PangoAttrList, AttrListDeleter> attrs(pango_attr_list_new());
    pango_attr_list_insert(attrs.get(), pango_attr_font_desc_new(font.get()));
    return settings.emplace(std::move(key), TextSetting{std::move(layout), std::move(attrs)}).first->second;
}

/// Valid UTF-8 without control characters or line and paragraph separators: a text that can only make
/// one line, when it fits.
bool isOneLine(const std::string& text) {
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return false;
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
        GUnicodeType type = g_unichar_type(g_utf8_get_char(p));
        if (type == G_UNICODE_CONTROL || type == G_UNICODE_LINE_SEPARATOR || type == G_UNICODE_PARAGRAPH_SEPARATOR)
            return false;
    }
    return true;
}

/// Where the layout would put a line `lineWidth` wide in a box `boxWidth` wide (both in Pango units).
int lineOffset(PangoAlignment align, int boxWidth, int lineWidth) {
    if (align == PANGO_ALIGN_RIGHT) return boxWidth - lineWidth;
    if (align != PANGO_ALIGN_CENTER) return 0;
    int offset = (boxWidth - lineWidth) / 2;
    return ((boxWidth | lineWidth) & (PANGO_SCALE - 1)) == 0 ? PANGO_UNITS_ROUND(offset) : offset;
}

struct GlyphsDeleter {
    void operator()(PangoGlyphString* g) const { pango_glyph_string_free(g); }
};
struct ItemsDeleter {
    void operator()(GList* items) const { g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free)); }
};

/// A rectangle in Pango units, moved by (x, y) box units, in box units.
Rect inBox(const PangoRectangle& r, double x, double y) {
    return {x + pango_units_to_double(r.x), y + pango_units_to_double(r.y), pango_units_to_double(r.width),
            pango_units_to_double(r.height)};
}

/// Every pixel of the box of format `f` at kx, ky.
IntRect boxPixels(const TextFormat& f, double kx, double ky) {
    return {0, 0, bitmapSide(f.width, kx), bitmapSide(f.height, ky)};
}

/// The pixels of the box of format `f` at kx, ky that hold `ink` (in box units), with a transparent pixel
/// around it; none when there is no ink. A text's bitmap holds only these, so that only they are composited,
/// and drawn again when the text changes.
IntRect inkPixels(const TextFormat& f, const Rect& ink, double kx, double ky) {
    if (ink.empty()) return {};
    return grown(pixelsHolding({ink.x * kx, ink.y * ky, ink.width * kx, ink.height * ky}), 1)
        .intersected(boxPixels(f, kx, ky));
}

/// A blank bitmap of `pixels` of a text's box at kx, ky, with a context drawing on it in box units.
struct BoxPart {
    Bitmap bitmap;
    Context cr;
};
BoxPart blankPart(const TextFormat& f, const IntRect& pixels, double kx, double ky) {
    if (pixels.empty()) return {};
    BoxPart part{Bitmap::blank({pixels.x / kx, pixels.y / ky, pixels.width / kx, pixels.height / ky}, kx, ky), {}};
    if (!part.bitmap) return part;
    // Whole pixels off the box's own grid, exactly, so that every part of a box samples its text alike.
    part.cr.reset(cairo_create(part.bitmap.surface.get()));
    cairo_translate(part.cr.get(), -pixels.x, -pixels.y);
    cairo_scale(part.cr.get(), kx, ky);
    setColour(part.cr.get(), f.color, 1);
    return part;
}

/// A text that makes one left-to-right run in one font, fitting its box, drawn straight from its glyphs: the
/// glyphs and places the layout gives it, at less than half the cost, which counts for the clock drawn every
/// second. Nothing (no bitmap) for a text the layout must set.
std::optional<Bitmap> drawnAsOneRun(const TextFormat& f, const TextSetting& setting, const std::string& text,
                                    double kx, double ky) {
    if (text.empty()) return Bitmap{};
    if (!isOneLine(text)) return std::nullopt;
    int length = static_cast<int>(text.size());
    std::unique_ptr<GList, ItemsDeleter> items(
        pango_itemize(textContext(), text.c_str(), 0, length, setting.font.get(), nullptr));
    if (!items || items->next) return std::nullopt;
    const PangoAnalysis& run = static_cast<PangoItem*>(items->data)->analysis;
    if (run.level % 2 != 0) return std::nullopt;
    std::unique_ptr<PangoGlyphString, GlyphsDeleter> glyphs(pango_glyph_string_new());
    pango_shape_with_flags(text.c_str(), length, text.c_str(), length, &run, glyphs.get(),
                           pango_context_get_round_glyph_positions(textContext()) ? PANGO_SHAPE_ROUND_POSITIONS
                                                                                   : PANGO_SHAPE_NONE);
    PangoRectangle ink, logical;
    pango_glyph_string_extents(glyphs.get(), run.font, &ink, &logical);
    PangoLayout* layout = setting.layout.get();
    int boxWidth = pango_layout_get_width(layout);
    if (logical.width > boxWidth) return std::nullopt;
    // The run's place in the box goes into every glyph's offset, in Pango units, and the glyphs are drawn from
    // the gutter: the layout adds the same units to the same whole-pixel start, so that every glyph lands on
    // exactly the position it has there (a current point off the pixel grid would be rounded).
    int x = lineOffset(pango_layout_get_alignment(layout), boxWidth, logical.width), baseline = -logical.y;
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        glyphs->glyphs[i].geometry.x_offset += x;
        glyphs->glyphs[i].geometry.y_offset += baseline;
    }
    ink.x += x;
    ink.y += baseline;
    BoxPart part = blankPart(f, inkPixels(f, inBox(ink, kTextGutter, kTextGutter), kx, ky), kx, ky);
    if (!part.bitmap) return std::move(part.bitmap);
    cairo_move_to(part.cr.get(), kTextGutter, kTextGutter);
    pango_cairo_show_glyph_string(part.cr.get(), run.font, glyphs.get());
    cairo_surface_flush(part.bitmap.surface.get());
    return std::move(part.bitmap);
}

/// The text set by the format's layout, wrapped to its box, with a caret after its last character when asked.
Bitmap drawnLaidOut(const TextField& field, const TextSetting& setting, double kx, double ky, bool caret) {
    const TextFormat& f = field.format();
    PangoLayout* layout = setting.layout.get();
    int length = static_cast<int>(field.text().size());
    pango_layout_set_text(layout, field.text().c_str(), length);
    IntRect pixels = boxPixels(f, kx, ky);  // the caret may stand where there is no ink
    if (!caret) {
        PangoRectangle ink;
        pango_layout_get_extents(layout, &ink, nullptr);
        pixels = inkPixels(f, inBox(ink, kTextGutter, kTextGutter), kx, ky);
    }
    BoxPart part = blankPart(f, pixels, kx, ky);
    if (!part.bitmap) return std::move(part.bitmap);
    cairo_t* cr = part.cr.get();
    cairo_move_to(cr, kTextGutter, kTextGutter);
    pango_cairo_show_layout(cr, layout);
    if (caret) {
        PangoRectangle pos;
        pango_layout_get_cursor_pos(layout, length, &pos, nullptr);
        double x = kTextGutter + pango_units_to_double(pos.x);
        double y = kTextGutter + pango_units_to_double(pos.y);
        cairo_rectangle(cr, std::min(x, f.width - 1), y, 1, pango_units_to_double(pos.height));
        cairo_fill(cr);
    }
    cairo_surface_flush(part.bitmap.surface.get());
    return std::move(part.bitmap);
}

}  // namespace

bool showsCaret(const TextField& field) {
    const Stage* stage = field.stage();
    return field.editable() && stage && stage->focus() == &field;
}

Bitmap rasteriseText(const TextField& field, double kx, double ky, bool caret) {
    // Texts are set in unscaled units with unhinted metrics, then drawn through the bitmap's scale, so that
    // they stay the same at every scale, stretched ones included.
    const TextSetting& setting = settingFor(field.format());
    if (!caret)
        if (std::optional<Bitmap> b = drawnAsOneRun(field.format(), setting, field.text(), kx, ky)) return std::move(*b);
    return drawnLaidOut(field, setting, kx, ky, caret);
}

Bitmap rasteriseStrokes(const Graphics& graphics, double kx, double ky) {
    Bitmap b = Bitmap::blank(graphics.bounds(), kx, ky);
    if (!b) return b;
    Context cr = b.context();
    for (const Fill& f : graphics.fills()) {
        cairo_rectangle(cr.get(), f.rect.x, f.rect.y, f.rect.width, f.rect.height);
        setColour(cr.get(), f.color, std::clamp(f.alpha, 0.0, 1.0));
        cairo_fill(cr.get());
    }
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    for (const Stroke& s : graphics.strokes()) {
        if (s.points.size() < 2) continue;
        cairo_move_to(cr.get(), s.points[0].x, s.points[0].y);
        for (size_t i = 1; i < s.points.size(); ++i) cairo_line_to(cr.get(), s.points[i].x, s.points[i].y);
        cairo_set_line_width(cr.get(), s.width);
        setColour(cr.get(), s.color, std::clamp(s.alpha, 0.0, 1.0));
        cairo_stroke(cr.get());
    }
    cairo_surface_flush(b.surface.get());
    return b;
}

Bitmap rasteriseSprite(const SpriteBatch& batch, double kx, double ky, PictureCache& pictures) {
    Rect sample = batch.sampleBounds();
    Point at;  // where the sample's origin stands in the copy's space
    Rect area;
    if (const std::optional<SpriteCell>& cell = batch.cell()) {
        at = cell->origin;
        area = batch.copyBounds();
    } else {
        int reachX = blurReach(batch.blur() * kx, batch.blurQuality());
        int reachY = blurReach(batch.blur() * ky, batch.blurQuality());
        area = {sample.x - reachX / kx, sample.y - reachY / ky, sample.width + 2 * reachX / kx,
                sample.height + 2 * reachY / ky};
    }
    Bitmap b = Bitmap::blank(area, kx, ky);
    if (!b) return b;
    Context cr = b.context();
    cairo_translate(cr.get(), at.x, at.y);
    if (const auto* circle = std::get_if<CircleSample>(&batch.sample())) {
        setColour(cr.get(), circle->color, 1);
        cairo_arc(cr.get(), 0, 0, circle->radius * batch.sampleScale(), 0, 2 * M_PI);
        cairo_fill(cr.get());
    } else {
        pictures.draw(cr.get(), std::get<PictureSample>(batch.sample()).file, sample);
    }
    cr.reset();
    applyFilter(b, BlurFilter{batch.blur(), batch.blur(), batch.blurQuality()}, kx, ky);
    // A cell is often larger than what shows in it; every copy blits only what shows.
    b.trimTransparentEdges();
    return b;
}

}  // namespace rt
